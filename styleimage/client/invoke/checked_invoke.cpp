/*
 * Runs the operations by name inside CodeOfCall, so what they throw comes back as a number. The
 * null test stands inside each lambda: a null object makes the lambda answer false, which gives
 * kCallFailed, where the plain operation would throw E_UNEXPECTED.
 */
#include "styleimage/client/invoke/checked_invoke.h"

namespace styleimage::client {

int PutByNameChecked(IEngineObject* object, const MemberName& name, ArgumentList arguments) {
    return CodeOfCall([&] { return object && PutByName(object, name, arguments); });
}

int PutRefByNameChecked(IEngineObject* object, const MemberName& name, ArgumentList arguments) {
    return CodeOfCall([&] { return object && PutRefByName(object, name, arguments); });
}

int GetByNameChecked(IEngineObject* object, const MemberName& name, ValueRecord& result,
                     ArgumentList arguments) {
    return CodeOfCall([&] { return object && GetByName(object, name, result, arguments); });
}

int CallByNameChecked(IEngineObject* object, const MemberName& name, ValueRecord* result,
                      ArgumentList arguments) {
    return CodeOfCall([&] { return object && CallByName(object, name, result, arguments); });
}

}  // namespace styleimage::client
