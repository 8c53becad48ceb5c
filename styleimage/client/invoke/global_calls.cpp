/*
 * Calls global procedures by name, and values that can be called. CallGlobalByName and CallValue
 * marshal the arguments into a frame, while CallWithValues marshals them into plain records. The
 * checked variants wrap these and turn an exception into a code or false.
 */
#include "styleimage/client/invoke/global_calls.h"

#include <memory>

#include "standins/qvlaz/qvlaz.h"
#include "styleimage/client/invoke/error_capture.h"
#include "styleimage/client/invoke/scratch_results.h"

namespace styleimage::client {
namespace {

// Frees the target as raw memory, without running a destructor.
struct CallTargetDeleter {
    void operator()(qvlaz::CallTarget* target) const noexcept { ::operator delete(target); }
};

}  // namespace

void CallGlobalByName(const MemberName& name, ValueRecord* result, ArgumentList arguments) {
    // The frame is filled before CallGlobalWithFrame resets the result, so an argument may refer
    // to what the result held.
    CArgFrame frame{arguments};
    CallGlobalWithFrame(name, result, &frame);
}

void CallGlobalWithFrame(const MemberName& name, ValueRecord* result, CArgFrame* frame) {
    const std::unique_ptr<qvlaz::CallTarget, CallTargetDeleter> target{qvlaz::NewCallTarget(name.Text())};
    const LentFrame arguments{frame};
    // The ResultRecord is a temporary that lasts until the whole statement ends, so a scratch
    // record that stands in for a null result stays in use throughout the call.
    qvlaz::CallNamedTarget(*target, {&*ResultRecord{result}, &*arguments});
}

void CallValue(const ValueRecord* callee, ValueRecord& result, ArgumentList arguments) {
    if (!callee) classlib::ThrowOleException(E_UNEXPECTED);
    CArgFrame frame{arguments};
    ResetValue(result);
    qvlaz::CallWithFrame(*callee, frame, result);
}

void CallWithValues(const ValueRecord& callee, const CTypedArg& first, ArgumentList others) {
    LocalValue firstValue;
    MarshalArgument(firstValue, first);
    const ScratchRecords values{others};
    // The first argument travels in a record of its own and is not counted: with three arguments
    // in all, the count passed is 2.
    qvlaz::CallWithRecords(callee, others.size(), values.Records().data(), firstValue);
}

int CallGlobalByNameChecked(const MemberName& name, ValueRecord* result, ArgumentList arguments) {
    return CodeOfCall([&] {
        CallGlobalByName(name, result, arguments);
        return true;
    });
}

int CallValueChecked(const ValueRecord* callee, ValueRecord& result, ArgumentList arguments) {
    // A null callee is answered here, before CallValue can throw, and the result keeps its old
    // value.
    if (!callee) return kCallFailed;
    return CodeOfCall([&] {
        CallValue(callee, result, arguments);
        return true;
    });
}

bool CallWithValuesChecked(const ValueRecord& callee, const CTypedArg& first, ArgumentList others) {
    return ResultOr(false, [&] {
        CallWithValues(callee, first, others);
        return true;
    });
}

}  // namespace styleimage::client
