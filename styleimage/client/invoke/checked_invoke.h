// The calls by name for callers that want a number in place of an exception:
// kCallSucceeded, kCallFailed for a null object or a missing member, or else the code of the error.
#pragma once

#include "styleimage/client/invoke/error_capture.h"
#include "styleimage/client/invoke/invoke.h"

namespace styleimage::client {

int PutByNameChecked(IEngineObject* object, const MemberName& name, ArgumentList arguments);
int PutRefByNameChecked(IEngineObject* object, const MemberName& name, ArgumentList arguments);
int GetByNameChecked(IEngineObject* object, const MemberName& name, ValueRecord& result,
                     ArgumentList arguments = {});
int CallByNameChecked(IEngineObject* object, const MemberName& name, ValueRecord* result,
                      ArgumentList arguments = {});

}  // namespace styleimage::client
