// qvlaz.dll is the macro engine as a shared library. It has one value stack, one current error and one heap
// for the whole process, so the modules that bind to it can hand each other values. They bind by ordinal
// (qvlaz.def) and know the engine's records only by their layouts.
//
// A failure is thrown, as a CYmrException or another class-library exception, so a module that calls the DLL
// has to share the compiler's run time with it. Nothing is locked: use it on one thread at a time.
#pragma once

#include <cstdint>

#include "engine/values/errors/error_record.h"
#include "engine/values/objects/engine_object.h"
#include "engine/values/record/container_payloads.h"
#include "engine/values/stack/stack_layout.h"
#include "engine/values/text/string_layout.h"

#ifdef qvlaz_EXPORTS
#define QVLAZ_DATA extern
#else
#define QVLAZ_DATA extern __declspec(dllimport)
#endif

namespace qvlaz {

using engine::ArgFrameLayout;
using engine::AssocArrayValue;
using engine::CountedString;
using engine::IEngineObject;
using engine::StrHolderLayout;
using engine::ValueRecord;

/// A procedure that is known by its name. It is one block, which its user frees with operator delete.
struct CallTarget;

struct CallRecord {
    ValueRecord* result;  ///< Comes in nil.
    ArgFrameLayout* arguments;
};

template <class Result>
using ConverterTable = engine::TypeTable<Result (*)(const ValueRecord&)>;
using TextConverterTable = engine::TypeTable<void (*)(const ValueRecord&, StrHolderLayout&)>;

/// The slot of the global object that answers a loaded library by name: a new reference, or null.
inline constexpr std::size_t kFindLibrarySlot = 12;

extern "C" {

// Counted strings. A count includes the terminator, and an append leaves the holder owning its block.

CountedString* AllocateString(std::uint32_t count);
void FreeString(const CountedString* block) noexcept;
void AppendText(StrHolderLayout& holder, const wchar_t* text);
void AppendUnits(StrHolderLayout& holder, const wchar_t* units, std::uint32_t count);
void AppendCounted(StrHolderLayout& holder, const CountedString* text);

// Values.

/// For a value that owns its payload.
void ReleasePayload(ValueRecord& value) noexcept;
/// Overwrites the value, type word included, with a copy of the digits.
void StoreDecimalDigits(ValueRecord& value, const engine::DecimalValue& digits);
const std::uint8_t* DuplicateBytes(const std::uint8_t* bytes, std::uint32_t length);
void InitAssocPayload(AssocArrayValue& payload) noexcept;
void CopyAssocPayload(AssocArrayValue& target, const AssocArrayValue& source);

// Conversions, by the type code of the source. A text does not depend on the value that it came from.

QVLAZ_DATA const ConverterTable<bool>& ToBool;
QVLAZ_DATA const ConverterTable<std::int32_t>& ToInt32;
QVLAZ_DATA const ConverterTable<double>& ToDouble;
QVLAZ_DATA const TextConverterTable ToText;

// Objects. Each function answers a new reference.

IEngineObject* ObjectOfValue(const ValueRecord& value);
IUnknown* InterfaceOfValue(const ValueRecord& value);
/// The runtime object through which the engine calls an automation object; null for null.
IEngineObject* ObjectForDispatch(IDispatch* dispatch);
/// An object that the host has defined. Raises when there is none of that name.
IEngineObject* FindGlobalObject(const wchar_t* name);

QVLAZ_DATA IEngineObject* const Nothing;
QVLAZ_DATA const ValueRecord& NothingRecord;
/// The root environment, with which the host registers its objects and libraries.
QVLAZ_DATA IUnknown* const GlobalObject;

// The value stack.

QVLAZ_DATA engine::ValueStack& Stack;
ValueRecord& StackSlot(std::uint32_t index) noexcept;
/// Reserves slots for which the stack has to grow, and answers the index of the first.
std::uint32_t GrowStack(std::uint32_t count);
/// Releases the slots from this index on.
void TruncateStack(std::uint32_t index) noexcept;

// Errors. The first one stays the current error until the error state is cleared.

const engine::ErrorRecordLayout& CurrentErrorRecord() noexcept;
void ClearErrorState() noexcept;
/// Makes a class-library exception the current error and answers 0, or -1 for a class that is not known.
int RecordException(const classlib::CException& exception) noexcept;
void RaiseCurrentError();
void RaiseDescribedError(const engine::EngineError& error);

QVLAZ_DATA const engine::EngineError Int16Overflow;
/// The category of the error by which the user stops a macro.
QVLAZ_DATA const CountedString& BreakCategory;

// Calls and elements. A result comes in nil and does not depend on the arguments afterwards.

CallTarget* NewCallTarget(const wchar_t* name);
void CallNamedTarget(CallTarget& target, const CallRecord& call);
void CallWithFrame(const ValueRecord& callee, ArgFrameLayout& arguments, ValueRecord& result);
/// The arguments are `first` and then the values; the result is dropped.
void CallWithRecords(const ValueRecord& callee, std::uint32_t count, const ValueRecord* values,
                     const ValueRecord& first);
/// Raises when there is no such element.
void ReadElement(const ValueRecord& container, std::uint32_t count, const ValueRecord* subscripts,
                 ValueRecord& result);
/// Null when there is no such key.
const ValueRecord* LookUpElement(const AssocArrayValue& array, const ValueRecord& key);

}  // extern "C"

}  // namespace qvlaz
