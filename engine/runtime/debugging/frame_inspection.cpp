#include "engine/runtime/debugging/frame_inspection.h"

#include "engine/runtime/debugging/debugger_state.h"
#include "engine/runtime/frames/interpreter_context.h"
#include "engine/runtime/objects/run_state.h"
#include "engine/runtime/units/module.h"

namespace engine::runtime {
namespace {

bool IsHidden(const ActivationFrame& frame) {
    return debugger.SkipsNestedUnits() && GetFrameModuleLevel(frame) > kTopLevel;
}

/// The frame that the nearest visible caller entered on its way to this one.
const ActivationFrame& FrameEnteredByCaller(const ActivationFrame& frame) {
    const ActivationFrame* entered = &frame;
    while (entered->previous && IsHidden(*entered->previous)) entered = entered->previous;
    return *entered;
}

}  // namespace

const CountedString* GetProcedureName(const ActivationFrame& frame) {
    if (!frame.procedure || !frame.procedure->IsProcedure()) return nullptr;
    return compiler::As<compiler::ProcedureHeader>(*frame.procedure).name->spelling;
}

ActivationFrame* GetCallerFrame(const ActivationFrame& frame) {
    return FrameEnteredByCaller(frame).previous;
}

const Node* GetCallSiteNode(const ActivationFrame& frame) {
    return FrameEnteredByCaller(frame).savedNode;
}

}  // namespace engine::runtime
