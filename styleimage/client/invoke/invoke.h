// Calling the members of runtime objects. Each call reserves slots on the engine DLL's value stack, marshals
// the arguments into them, invokes the member and unwinds the stack, also when the member throws. The value
// of a put is its last argument.
//
// A null object raises the OLE exception E_UNEXPECTED. Exceptions pass to the caller and leave the engine's
// error pending; checked_invoke.h has the variants that answer a code instead.
#pragma once

#include "styleimage/client/invoke/arg_frame.h"
#include "styleimage/client/invoke/member_name.h"

namespace styleimage::client {

using engine::DispatchKind;

// By dispatch id. The result must be empty.

void InvokeById(IEngineObject* object, DISPID id, DispatchKind kind, ValueRecord& result,
                ArgumentList arguments = {});
void InvokeGetById(IEngineObject* object, DISPID id, ValueRecord& result, ArgumentList arguments = {});
void InvokeMethodById(IEngineObject* object, DISPID id, ValueRecord& result, ArgumentList arguments = {});
void InvokePutById(IEngineObject* object, DISPID id, ArgumentList arguments);

// By name. False, without a call, when the object has no such member.

bool PutByName(IEngineObject* object, const MemberName& name, ArgumentList arguments);
bool PutRefByName(IEngineObject* object, const MemberName& name, ArgumentList arguments);
/// The result is reset only when the member exists.
bool GetByName(IEngineObject* object, const MemberName& name, ValueRecord& result,
               ArgumentList arguments = {});
/// The result, which may be null, is reset in any case.
bool CallByName(IEngineObject* object, const MemberName& name, ValueRecord* result,
                ArgumentList arguments = {});

// By name, with a frame that the caller has built, or null for no arguments. The frame keeps its size.

bool GetWithFrame(IEngineObject* object, const MemberName& name, ValueRecord& result,
                  CArgFrame* frame = nullptr);
bool PutWithFrame(IEngineObject* object, const MemberName& name, CArgFrame* frame);
bool PutRefWithFrame(IEngineObject* object, const MemberName& name, CArgFrame* frame);
bool CallWithFrame(IEngineObject* object, const MemberName& name, ValueRecord& result,
                   CArgFrame* frame = nullptr);

}  // namespace styleimage::client
