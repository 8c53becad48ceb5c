// CEngineObjectBase::Invoke, for every object. The caller's VARIANTs become a frame on the value stack:
// positional arguments in order, a named one in the slot that its DISPID gives, and those with a negative
// DISPID, such as the value of a put, behind all the others. After the call, by-reference arguments that have
// changed are written back.
#pragma once

namespace engine::runtime {

using FailedCallHook = void (*)() noexcept;

/// Runs after each call that has failed, while its error is the current one. Set when the engine starts.
inline constinit FailedCallHook failedCallHook = nullptr;

}  // namespace engine::runtime
