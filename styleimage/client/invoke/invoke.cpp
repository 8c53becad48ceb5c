/*
 * Invokes members of engine objects by dispatch id or by name. The arguments are marshalled into a
 * CArgFrame, or come in one that the caller built, and the frame is handed to the object's
 * InvokeMember. The calls by name go through InvokeNamed, which first asks the object for the id
 * and answers false if there is none. The calls by id look nothing up and do not reset the result.
 */
#include "styleimage/client/invoke/invoke.h"

#include "classlib/exception.h"
#include "styleimage/client/invoke/scratch_results.h"

namespace styleimage::client {
namespace {

// Lets the callers go on with a reference once null has been ruled out.
IEngineObject& RequireObject(IEngineObject* object) {
    if (!object) classlib::ThrowOleException(E_UNEXPECTED);
    return *object;
}

/// Resets the result and invokes the member, unless there is none of that name.
bool InvokeNamed(IEngineObject& object, const MemberName& name, DispatchKind kind, CArgFrame& frame,
                 ValueRecord& result) {
    const DISPID id = object.MemberIdByName(name.Text());
    // Leaving before the reset keeps the result as it was when the member is missing.
    if (id == engine::kNoMember) return false;
    // The arguments are in the frame by now, so the reset cannot take away a value that they were
    // made from.
    ResetValue(result);
    object.InvokeMember(id, name.Text(), kind, frame.ForEngine(), result);
    return true;
}

bool InvokeByName(IEngineObject* object, const MemberName& name, DispatchKind kind, ValueRecord& result,
                  ArgumentList arguments) {
    // Tested before the frame is built, so nothing is marshalled for a null object.
    IEngineObject& callee = RequireObject(object);
    CArgFrame frame{arguments};
    return InvokeNamed(callee, name, kind, frame, result);
}

}  // namespace

void InvokeById(IEngineObject* object, DISPID id, DispatchKind kind, ValueRecord& result,
                ArgumentList arguments) {
    IEngineObject& callee = RequireObject(object);
    CArgFrame frame{arguments};
    // Null stands in for the name, as only the id is known. The result goes in without a reset,
    // which is why the caller must pass an empty one.
    callee.InvokeMember(id, nullptr, kind, frame.ForEngine(), result);
}

void InvokeGetById(IEngineObject* object, DISPID id, ValueRecord& result, ArgumentList arguments) {
    InvokeById(object, id, DispatchKind::PropertyGet, result, arguments);
}

void InvokeMethodById(IEngineObject* object, DISPID id, ValueRecord& result, ArgumentList arguments) {
    InvokeById(object, id, DispatchKind::Method, result, arguments);
}

void InvokePutById(IEngineObject* object, DISPID id, ArgumentList arguments) {
    // InvokeMember takes a record for the result even for a put, so this one receives whatever
    // comes back and is dropped on return.
    LocalValue ignored;
    InvokeById(object, id, DispatchKind::Put, ignored, arguments);
}

bool PutByName(IEngineObject* object, const MemberName& name, ArgumentList arguments) {
    LocalValue ignored;
    return InvokeByName(object, name, DispatchKind::Put, ignored, arguments);
}

bool PutRefByName(IEngineObject* object, const MemberName& name, ArgumentList arguments) {
    LocalValue ignored;
    return InvokeByName(object, name, DispatchKind::PutRef, ignored, arguments);
}

bool GetByName(IEngineObject* object, const MemberName& name, ValueRecord& result, ArgumentList arguments) {
    return InvokeByName(object, name, DispatchKind::Get, result, arguments);
}

bool CallByName(IEngineObject* object, const MemberName& name, ValueRecord* result, ArgumentList arguments) {
    IEngineObject& callee = RequireObject(object);
    // An argument may be what the result held, so the frame is filled before the result is reset.
    CArgFrame frame{arguments};
    // ResultRecord resets the caller's record while the arguments of InvokeNamed are evaluated,
    // before the name is looked up. The result is therefore empty even when the answer is false.
    return InvokeNamed(callee, name, DispatchKind::Method, frame, *ResultRecord{result});
}

bool GetWithFrame(IEngineObject* object, const MemberName& name, ValueRecord& result, CArgFrame* frame) {
    // The LentFrame is a temporary that lasts until InvokeNamed has returned, so the frame is
    // still lent while the member runs.
    return InvokeNamed(RequireObject(object), name, DispatchKind::Get, *LentFrame{frame}, result);
}

bool PutWithFrame(IEngineObject* object, const MemberName& name, CArgFrame* frame) {
    LocalValue ignored;
    return InvokeNamed(RequireObject(object), name, DispatchKind::Put, *LentFrame{frame}, ignored);
}

bool PutRefWithFrame(IEngineObject* object, const MemberName& name, CArgFrame* frame) {
    LocalValue ignored;
    return InvokeNamed(RequireObject(object), name, DispatchKind::PutRef, *LentFrame{frame}, ignored);
}

bool CallWithFrame(IEngineObject* object, const MemberName& name, ValueRecord& result, CArgFrame* frame) {
    // Unlike in CallByName, the result is required here, and it is reset only once the member has
    // been found.
    return InvokeNamed(RequireObject(object), name, DispatchKind::Method, *LentFrame{frame}, result);
}

}  // namespace styleimage::client
