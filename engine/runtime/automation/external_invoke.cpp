/*
 * Carries a call out of the engine. InvokeExternalDispatch owns the list of by-reference holders,
 * and Call builds the VARIANTs, invokes the object and turns a failure into an engine error. The
 * holders are written back after Call has returned and the result is stored, so a failed call
 * changes no variable through them.
 */
#include "engine/runtime/automation/external_invoke.h"

#include <array>
#include <span>
#include <vector>

#include "engine/runtime/objects/argument_rules.h"
#include "engine/runtime/variants/by_ref_arguments.h"
#include "engine/runtime/variants/variant_conversion.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/system_errors.h"
#include "engine/values/stack/arg_frame.h"

namespace engine::runtime {
namespace {

using classlib::UniqueVariant;

/// The arguments of a call as IDispatch wants them: last first. Only an unusually long list takes heap
/// memory.
class OutgoingArguments {
public:
    OutgoingArguments(CArgFrame& frame, DispatchKind kind, ByRefArgList& holders)
        : heap_(frame.count > inline_.size() ? frame.count : 0),
          variants_(heap_.empty() ? inline_.data() : heap_.data(), frame.count),
          hasPutValue_(IsPut(kind) && frame.count != 0) {
        for (std::uint32_t slot = 0; slot < frame.count; ++slot) {
            // Of three arguments, slot 0 goes to index 2 and slot 2 to index 0. In a put the last
            // slot is the new value, which therefore lands at index 0, where the named argument
            // belongs.
            const std::uint32_t index = frame.count - 1 - slot;
            variants_[index] = hasPutValue_ && index == 0
                                   ? ValueToVariant(frame[slot], VariantMode::Move)
                                   : ValueToVariant(frame[slot], VariantMode::Argument, &holders);
        }
    }

    DISPPARAMS Parameters() {
        return {variants_.empty() ? nullptr : variants_.data(), hasPutValue_ ? &putId_ : nullptr,
                variants_.size(), hasPutValue_ ? 1u : 0u};
    }

    bool PutsObject() const { return hasPutValue_ && variants_.front().vt == VT_DISPATCH; }

private:
    static constexpr std::size_t kInlineCount = 8;

    std::array<UniqueVariant, kInlineCount> inline_;
    std::vector<UniqueVariant> heap_;
    // Points into inline_ or heap_, so both must be declared before it, and a copy of this object
    // would refer to the original's storage.
    std::span<UniqueVariant> variants_;
    bool hasPutValue_;
    DISPID putId_ = DISPID_PROPERTYPUT;
};

UniqueVariant Call(IDispatch& object, DISPID id, DispatchKind kind, CArgFrame& frame, ByRefArgList& holders) {
    OutgoingArguments arguments{frame, kind, holders};
    // Can be decided only after the conversion, which shows whether the value became a
    // VT_DISPATCH.
    if (arguments.PutsObject()) kind = DispatchKind::PutRef;

    DISPPARAMS parameters = arguments.Parameters();
    UniqueVariant result;
    ExcepInfoHolder exception;
    // Stays beyond every index unless the callee sets it, so an error without a known argument
    // leaves the context alone.
    UINT badIndex = UINT_MAX;
    const HRESULT status = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, static_cast<WORD>(kind),
                                         &parameters, &result, &exception, &badIndex);
    if (FAILED(status)) {
        const RestoreArgumentContext context{CurrentArgumentContext()};
        // Turns the reversed index into a position that counts from 1: of three arguments, index 0
        // is position 3 and index 2 is position 1.
        if (badIndex < frame.count) CurrentArgumentContext() = {nullptr, frame.count - badIndex};
        RaiseDispatchException(status, &exception);
    }
    return result;
}

}  // namespace

void InvokeExternalDispatch(IDispatch& object, DISPID id, DispatchKind kind, CArgFrame& arguments,
                            ValueRecord& result) {
    ByRefArgList holders;
    MoveVariantToValue(result, Call(object, id, kind, arguments, holders));
    holders.WriteBackAll();
}

}  // namespace engine::runtime
