/*
 * Turns an incoming IDispatch call into a call of the engine object's own InvokeMember. The
 * parameter block is checked first, then the named arguments, and after that Run converts, calls,
 * writes back and hands over the result inside CallAtBoundary, which yields an HRESULT. When that
 * fails, the same IncomingCall still knows how far the conversion got and can name the argument to
 * blame, so it is built outside the boundary.
 */
#include "engine/runtime/automation/dispatch_bridge.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/runtime/objects/boundary.h"
#include "engine/runtime/objects/engine_object_base.h"
#include "engine/runtime/variants/by_ref_arguments.h"
#include "engine/runtime/variants/variant_conversion.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/stack/arg_frame.h"

namespace engine::runtime {
namespace {

bool IsWellFormed(const DISPPARAMS* parameters) {
    // IncomingCall subtracts the named count from the total; without this first test an excess of
    // names would wrap to a huge positional count.
    return parameters && parameters->cNamedArgs <= parameters->cArgs &&
           (parameters->cArgs == 0 || parameters->rgvarg) &&
           (parameters->cNamedArgs == 0 || parameters->rgdispidNamedArgs);
}

/// One call from outside. The arguments lie in `rgvarg` last first, the named ones in front.
class IncomingCall {
public:
    explicit IncomingCall(const DISPPARAMS& parameters)
        : arguments_(parameters.rgvarg, parameters.cArgs),
          namedIds_(parameters.rgdispidNamedArgs, parameters.cNamedArgs),
          positionalCount_(parameters.cArgs - parameters.cNamedArgs),
          specialCount_(std::ranges::count_if(namedIds_, [](DISPID id) { return id < 0; })) {}

    /// The index of a named argument whose slot is taken already or lies beyond any frame.
    std::optional<UINT> FindMisplacedArgument() const {
        for (UINT index = 0; index < namedIds_.size(); ++index) {
            if (namedIds_[index] < 0) continue;
            const auto slot = static_cast<UINT>(namedIds_[index]);
            // With two positional arguments, slots 0 and 1 are taken, so a named id of 1 is
            // misplaced. With ids {2, 2} the search for slot 2 finds index 0, so index 1 is
            // reported as the duplicate.
            const bool fits = slot >= positionalCount_ && slot + specialCount_ < CArgFrame::kMaxSlots;
            if (!fits || IndexOfNamed(slot) != index) return index;
        }
        return std::nullopt;
    }

    void Run(IEngineObject& object, DISPID id, DispatchKind kind, VARIANT* result) {
        CheckStackLimit();
        classlib::UniqueVariant converted = CallMember(object, id, kind, result != nullptr);
        holders_.WriteBackAll();
        holders_.DestroyAll();
        // Filled last, so an error in the call or the write-back leaves the caller's result
        // untouched. This is a plain assignment that passes ownership on and does not clear what
        // was there.
        if (result) *result = converted.release();
    }

    /// The index in `rgvarg` of the argument that the current error is about; 0 when there is none.
    UINT BlamedArgument() const {
        // Still set when a conversion failed. Otherwise the error's position counts from 1 in slot
        // order: with three arguments, one of them named, position 1 is index 2, and position 3 is
        // looked up as slot 2 among the names.
        if (converting_) return *converting_;
        const std::uint32_t position = CurrentError().argumentPosition;
        if (position == 0) return 0;
        if (position <= positionalCount_) return arguments_.size() - position;
        return IndexOfNamed(position - 1).value_or(0);
    }

private:
    std::optional<UINT> IndexOfNamed(UINT slot) const {
        const auto named = std::ranges::find(namedIds_, static_cast<DISPID>(slot));
        if (named == namedIds_.end()) return std::nullopt;
        return named - namedIds_.begin();
    }

    UINT ParameterCount() const {
        UINT count = positionalCount_;
        for (const DISPID id : namedIds_) {
            // Two positional arguments and a named id of 4 make five slots; slots 2 and 3 then
            // receive nothing from ConvertArguments.
            if (id >= 0) count = std::max<UINT>(count, id + 1);
        }
        return count;
    }

    classlib::UniqueVariant CallMember(IEngineObject& object, DISPID id, DispatchKind kind,
                                       bool wantsResult) {
        const UINT parameterCount = ParameterCount();
        CArgFrame frame(parameterCount + specialCount_, parameterCount);
        ConvertArguments(frame);
        ValueHolder result;
        object.InvokeMember(id, nullptr, kind, frame, result);
        return wantsResult ? ValueToVariant(result, VariantMode::Move) : classlib::UniqueVariant{};
    }

    void ConvertArguments(CArgFrame& frame) {
        UINT nextPositional = 0;
        UINT nextSpecial = frame.argumentCount;
        // Walking down from the end meets the positional arguments in their written order. With
        // four arguments and ids {-3, 2}, indexes 3 and 2 fill slots 0 and 1, index 1 fills slot
        // 2, and index 0 goes to slot 3, behind the parameters.
        for (UINT index = arguments_.size(); index-- > 0;) {
            UINT slot;
            if (index >= namedIds_.size()) {
                slot = nextPositional++;
            } else {
                slot = namedIds_[index] >= 0 ? namedIds_[index] : nextSpecial++;
            }
            converting_ = index;
            ArgumentToValue(frame[slot], arguments_[index], holders_);
        }
        // From here on a failure belongs to the member, and BlamedArgument must go by the error's
        // own position.
        converting_.reset();
    }

    std::span<const VARIANT> arguments_;
    std::span<const DISPID> namedIds_;
    UINT positionalCount_;
    UINT specialCount_;
    std::optional<UINT> converting_;
    ByRefArgList holders_;
};

}  // namespace

HRESULT CEngineObjectBase::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                  VARIANT* result, EXCEPINFO* exception, UINT* badArgument) {
    if (!IsWellFormed(parameters)) return E_INVALIDARG;
    IncomingCall call{*parameters};
    // This return and the one above it raise no engine error, so failedCallHook does not run for
    // them.
    if (const std::optional<UINT> misplaced = call.FindMisplacedArgument()) {
        if (badArgument) *badArgument = *misplaced;
        return DISP_E_PARAMNOTFOUND;
    }

    const HRESULT status = CallAtBoundary([&] {
        call.Run(*this, id, static_cast<DispatchKind>(flags), result);
        return S_OK;
    });
    if (SUCCEEDED(status)) return S_OK;
    if (failedCallHook) failedCallHook();
    if (badArgument) *badArgument = call.BlamedArgument();
    return ErrorToExcepInfo(exception);
}

}  // namespace engine::runtime
