// The fixed facts of each engine error, and the way from the failure codes of others to the engine's numbers.
#pragma once

#include <cstdint>

#include "engine/values/errors/engine_error.h"
#include "engine/values/errors/raise.h"
#include "engine/values/text/string_layout.h"

namespace engine {

// The categories by which an EXCEPTION clause catches errors.
inline constexpr StaticCountedString kSyntaxError{L"SyntaxError"};
inline constexpr StaticCountedString kProgramError{L"ProgramError"};
inline constexpr StaticCountedString kConstraintError{L"ConstraintError"};
inline constexpr StaticCountedString kSystemError{L"SystemError"};
inline constexpr StaticCountedString kArithmeticError{L"ArithmeticError"};
inline constexpr StaticCountedString kSearchError{L"SearchError"};
inline constexpr StaticCountedString kStorageError{L"StorageError"};
inline constexpr StaticCountedString kSecurityError{L"SecurityError"};
inline constexpr StaticCountedString kShareError{L"ShareError"};
inline constexpr StaticCountedString kTimeOutError{L"TimeOutError"};
inline constexpr StaticCountedString kBreakError{L"BreakError"};
inline constexpr StaticCountedString kVendorError{L"VendorError"};
inline constexpr StaticCountedString kUserError{L"UserError"};

struct ErrorTableRow {
    const wchar_t* message;
    const CountedString* category;
    std::uint32_t hresult;
    std::uint32_t makerCode;
};

/// A number beyond the table gives the row of the internal error.
const ErrorTableRow& ErrorRow(EngineError error) noexcept;

/// UnexpectedAutomation for a code that the engine does not know.
EngineError ErrorIndexFromHresult(ResultCode result) noexcept;

}  // namespace engine
