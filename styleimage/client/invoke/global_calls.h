// Calls that name no member of an object: a procedure of a loaded library, or a value that can be called,
// which is a procedure's name or an object with a default member. Exceptions pass as they do in invoke.h.
#pragma once

#include "styleimage/client/invoke/arg_frame.h"
#include "styleimage/client/invoke/member_name.h"

namespace styleimage::client {

/// The result, which may be null, is reset first.
void CallGlobalByName(const MemberName& name, ValueRecord* result, ArgumentList arguments = {});
/// With a frame that the caller has built, or null for no arguments. The frame keeps its size.
void CallGlobalWithFrame(const MemberName& name, ValueRecord* result, CArgFrame* frame = nullptr);

/// A null callee raises E_UNEXPECTED. The result is reset first.
void CallValue(const ValueRecord* callee, ValueRecord& result, ArgumentList arguments = {});
/// Hands the engine the arguments as records, without a frame, and takes no result.
void CallWithValues(const ValueRecord& callee, const CTypedArg& first, ArgumentList others = {});

// The same with error capture, as in checked_invoke.h.

int CallGlobalByNameChecked(const MemberName& name, ValueRecord* result, ArgumentList arguments = {});
int CallValueChecked(const ValueRecord* callee, ValueRecord& result, ArgumentList arguments = {});

/// True on success.
bool CallWithValuesChecked(const ValueRecord& callee, const CTypedArg& first, ArgumentList others = {});

}  // namespace styleimage::client
