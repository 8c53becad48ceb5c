// The calls behind reading and writing through an object: its default property, its ITEM, and the member that
// a member reference names. The object is kept alive during the call, and a result does not depend on it.
#pragma once

#include "engine/values/record/subscript_block.h"

namespace engine {

// `result` comes in nil. A put takes its kind from the value.

void GetDefaultProperty(IEngineObject& object, ValueRecord& result);
void PutDefaultProperty(IEngineObject& object, const ValueRecord& value);

void GetItem(IEngineObject& collection, Subscripts subscripts, ValueRecord& result);
void PutItem(IEngineObject& collection, Subscripts subscripts, const ValueRecord& value);

void GetMember(const MemberReferencePayload& member, ValueRecord& result);
void PutMember(const MemberReferencePayload& member, const ValueRecord& value);

}  // namespace engine
