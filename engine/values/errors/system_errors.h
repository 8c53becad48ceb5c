// What the system and other automation servers say about their failures.
#pragma once

#include "engine/values/errors/error_record.h"

namespace engine {

/// Makes the system's text for the code, without spaces and line ends, the record's message. Nothing changes
/// when there is no such text or no memory for it.
void ErrorTextFromHresult(CYmrExceptionData& record, HRESULT result) noexcept;

/// Servers built on the class library report four of its failures by text alone; this gives them their scode.
void MapKnownDispatchText(EXCEPINFO& info) noexcept;

void FreeExcepInfoStrings(EXCEPINFO& info) noexcept;

/// An EXCEPINFO that starts empty and frees the strings that are left in it.
struct ExcepInfoHolder : EXCEPINFO {
    ExcepInfoHolder() : EXCEPINFO{} {}
    ExcepInfoHolder(const ExcepInfoHolder&) = delete;
    ExcepInfoHolder& operator=(const ExcepInfoHolder&) = delete;
    ~ExcepInfoHolder() { FreeExcepInfoStrings(*this); }
};

}  // namespace engine
