/*
 * Reads and writes default properties, collection items and members of objects. The three kinds
 * differ only in the call they make on the object; Call does the rest for them, building the
 * argument frame and choosing the kind of dispatch. A null `value` means a get, anything else a
 * put of that value.
 */
#include "engine/values/assignment/member_access.h"

#include "engine/values/conversion/object_conversions.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/objects/standard_members.h"
#include "engine/values/stack/arg_frame.h"

namespace engine {
namespace {

/// Calls invoke(kind, frame) with borrowed copies of the arguments and, for a put, of the value.
template <class Invoke>
void Call(IEngineObject& object, Subscripts arguments, const ValueRecord* value, ValueRecord& result,
          Invoke invoke) {
    CheckStackLimit();
    // The invoked code may drop the last other reference to the object, for instance by assigning
    // to the variable that holds it.
    const ObjectPtr keepAlive{&object};
    // The value of a put follows the arguments: with two arguments the frame has three slots, and
    // the value is in frame[2].
    CArgFrame frame{arguments.size() + (value ? 1 : 0), arguments.size()};
    for (std::size_t i = 0; i < arguments.size(); ++i) CopyValue(frame[i], arguments[i]);
    if (value) CopyValue(frame[arguments.size()], *value);

    invoke(value ? value->AssignmentKind() : DispatchKind::Get, frame);
    // A result may still borrow from the object or the frame, both of which are let go on return,
    // so it gets its own payload first.
    if (!value) MakeValueOwned(result);
}

void CallDefault(IEngineObject& object, const ValueRecord* value, ValueRecord& result) {
    Call(object, {}, value, result, [&](DispatchKind kind, CArgFrame& frame) {
        object.InvokeMember(kDefaultMember, nullptr, kind, frame, result);
    });
}

void CallItem(IEngineObject& collection, Subscripts subscripts, const ValueRecord* value,
              ValueRecord& result) {
    Call(collection, subscripts, value, result,
         [&](DispatchKind kind, CArgFrame& frame) { InvokeItem(collection, kind, frame, result); });
}

void CallMember(const MemberReferencePayload& member, const ValueRecord* value, ValueRecord& result) {
    // A member reference without an argument block is called with no arguments; otherwise its
    // first group supplies them.
    const Subscripts arguments = member.arguments ? member.arguments->First()->Values() : Subscripts{};
    Call(*member.object, arguments, value, result, [&](DispatchKind kind, CArgFrame& frame) {
        member.object->InvokeMemberEx(member.memberId, nullptr, kind, frame, result, member.extra);
    });
}

}  // namespace

void GetDefaultProperty(IEngineObject& object, ValueRecord& result) {
    CallDefault(object, nullptr, result);
}

void PutDefaultProperty(IEngineObject& object, const ValueRecord& value) {
    // Invoking needs a record for a result even on a put; the holder releases whatever is left in
    // it.
    ValueHolder unused;
    CallDefault(object, &value, unused);
}

void GetItem(IEngineObject& collection, Subscripts subscripts, ValueRecord& result) {
    CallItem(collection, subscripts, nullptr, result);
}

void PutItem(IEngineObject& collection, Subscripts subscripts, const ValueRecord& value) {
    ValueHolder unused;
    CallItem(collection, subscripts, &value, unused);
}

void GetMember(const MemberReferencePayload& member, ValueRecord& result) {
    CallMember(member, nullptr, result);
}

void PutMember(const MemberReferencePayload& member, const ValueRecord& value) {
    ValueHolder unused;
    CallMember(member, &value, unused);
}

}  // namespace engine
