// Raising an error records it as the current error and throws the one static CYmrException by pointer. While
// an error is pending a new one is dropped, though it still throws: the first error wins until a handler
// clears it (current_error.h).
#pragma once

#include <cstdint>

#include "engine/values/errors/engine_error.h"

struct tagEXCEPINFO;

namespace engine {

class CodeModule;
struct ErrorParts;

/// An HRESULT, for headers that need nothing else of Windows.
using ResultCode = long;

[[noreturn, gnu::cold]] void RaiseRuntimeError(EngineError error);
/// The error's row, but with this HRESULT.
[[noreturn, gnu::cold]] void RaiseRuntimeErrorWithHresult(EngineError error, ResultCode result);
/// The error that the HRESULT translates to, with the system's text for it.
[[noreturn, gnu::cold]] void RaiseHresultError(ResultCode result);
/// The failure of an IDispatch::Invoke. The description and the help file are taken out of `info`.
[[noreturn, gnu::cold]] void RaiseDispatchException(ResultCode result, tagEXCEPINFO* info);
[[noreturn, gnu::cold]] void RaiseCustomError(const ErrorParts& parts);

/// For the modules whose failure codes count up from a row of the table.
[[noreturn, gnu::cold]] void RaiseFromRow(EngineError first, int code);
[[noreturn, gnu::cold]] void RaiseLikeSearchError(int code);
[[noreturn, gnu::cold]] void RaiseRegexError(int code);

/// Replaces even a pending error, and places the new one at a character offset of the module's source.
[[noreturn, gnu::cold]] void RaiseErrorAtModuleOffset(const CodeModule* module, std::int32_t offset,
                                                      const ErrorParts& parts);

/// Throws the current error again, after clean-up code has caught it.
[[noreturn, gnu::cold]] void RethrowCurrentError();
/// Raises the error that a handler last caught: the RAISE statement without an operand.
[[noreturn, gnu::cold]] void ReraisePreviousError();

inline void RaiseIfFailed(ResultCode result) {
    if (result < 0) RaiseHresultError(result);
}

}  // namespace engine
