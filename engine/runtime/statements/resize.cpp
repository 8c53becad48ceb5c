// RESIZE gives arrays new bounds, and keeps the elements whose subscripts remain.
#include <limits>
#include <vector>

#include "engine/runtime/evaluation/evaluate.h"
#include "engine/runtime/statements/handlers.h"
#include "engine/values/assignment/subscripts.h"
#include "engine/values/containers/array.h"
#include "engine/values/errors/raise.h"

namespace engine::runtime {

using namespace compiler;

namespace {

std::int32_t EvaluateInteger(const Node*& cursor) {
    ValueHolder value;
    EvaluateResolved(cursor, value);
    return ValueAsInt32(value);
}

std::int32_t EvaluateLowerBound(const Node*& cursor) {
    const Node& marker = *cursor;
    if (marker.word.Kind() == NodeKind::LowerBound) return EvaluateInteger(cursor = Behind(marker));
    cursor = Behind(As<IntegerNode>(marker));
    return As<IntegerNode>(marker).value;
}

ArrayBound EvaluateBound(const Node*& cursor) {
    const std::int32_t lower = EvaluateLowerBound(cursor);
    const std::int64_t count = std::int64_t{EvaluateInteger(cursor)} - lower + 1;
    if (count < 1 || count > std::numeric_limits<std::int32_t>::max())
        RaiseRuntimeError(EngineError::BadArrayBounds);
    return {static_cast<std::int32_t>(count), lower};
}

ValueRecord& RequireArray(const ResizeItemNode& item) {
    ValueHolder reference;
    EvaluateNode(item.array, reference);
    ValueRecord& variable = ResolveSubscripts(reference, false);
    if (!variable.Is(TypeCode::Array)) RaiseRuntimeError(EngineError::TypeMismatch);
    return variable;
}

/// Returns the node behind the item's bounds.
const Node* ResizeItem(const ResizeItemNode& item) {
    RequireArray(item);
    const Node* cursor = Behind(item);
    std::vector<ArrayBound> bounds(item.dimensionCount);
    for (ArrayBound& bound : bounds) bound = EvaluateBound(cursor);

    // Evaluating the bounds may have changed the variable.
    ValueRecord& variable = RequireArray(item);
    MakeValueOwned(variable);
    const UniqueBlock<TypeDescriptor> shape = MakeArrayShape(bounds, nullptr);
    shape->element = ElementTypeOf(ArrayOf(variable));
    ResizeArrayValue(ArrayOf(variable), *shape);
    return cursor;
}

}  // namespace

const Node* __fastcall RunResize(const Node& statement) {
    const auto& resize = As<SpanNode>(statement);
    for (const Node* item = Behind(resize); item < resize.End();)
        item = ResizeItem(As<ResizeItemNode>(*item));
    return resize.End();
}

}  // namespace engine::runtime
