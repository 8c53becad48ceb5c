/*
 * Reads elements out of array values and probes nested associative arrays, with the subscripts
 * marshalled into scratch records. GetElement turns errors into false but lets a pending break
 * through, while GetElementChecked catches that too and answers Failed. HasElement walks down the
 * levels without copying an element.
 */
#include "styleimage/client/invoke/elements.h"

#include "standins/qvlaz/qvlaz.h"
#include "standins/qvmisc32/qvmisc32.h"
#include "styleimage/client/invoke/error_capture.h"
#include "styleimage/client/invoke/scratch_results.h"

namespace styleimage::client {
namespace {

using engine::TypeCode;

bool IsBreakPending() {
    const engine::ErrorRecordLayout& error = qvlaz::CurrentErrorRecord();
    const CountedString& wanted = qvlaz::BreakCategory;
    return error.IsPending() && error.category &&
           qvmisc::CompareTextPrefixes(error.category->Units(), wanted.Units(), wanted.count) == 0;
}

}  // namespace

bool GetElement(const ValueRecord& container, ValueRecord& result, ArgumentList subscripts) {
    if (!container.Is(TypeCode::Array) && !container.Is(TypeCode::AssocArray)) return false;
    try {
        // The subscripts are marshalled before the reset, since one of them may refer to what the
        // result still holds.
        const ScratchRecords values{subscripts};
        ResetValue(result);
        qvlaz::ReadElement(container, subscripts.size(), values.Records().data(), result);
        return true;
    } catch (classlib::CException* exception) {
        // This test must come before DiscardError, which clears the error record that it reads.
        if (IsBreakPending()) throw;
        DiscardError(exception);
        return false;
    }
}

ElementOutcome GetElementChecked(const ValueRecord& container, ValueRecord& result, ArgumentList subscripts) {
    return ResultOr(ElementOutcome::Failed, [&] {
        return GetElement(container, result, subscripts) ? ElementOutcome::Found : ElementOutcome::NotFound;
    });
}

bool HasElement(const ValueRecord& container, ArgumentList keys) {
    const ScratchRecords values{keys};
    const ValueRecord* level = &container;
    // With two keys, the first is looked up in the container and the second in what was found
    // there. Without keys the answer is true, whatever the container is.
    for (const ValueRecord& key : values.Records()) {
        if (!level->Is(TypeCode::AssocArray)) return false;
        level = qvlaz::LookUpElement(level->Payload<engine::AssocArrayValue>(), key);
        if (!level) return false;
    }
    return true;
}

}  // namespace styleimage::client
