// Everything that is known about one error: what it is, which argument caused it, where it first happened and
// where it was last raised. The current error is such a record, and so is every saved copy of it.
//
// Other modules read the record, so its layout is exact. Its texts are static, counted strings of its own or
// BSTRs taken from an EXCEPINFO; `flags` says which, and the record frees what it owns.
#pragma once

#include <cstdint>

#include "classlib/exception.h"
#include "engine/values/errors/engine_error.h"
#include "engine/values/text/string_layout.h"

namespace engine {

// The bits of an error record's flags.
inline constexpr std::uint32_t kErrorPending = 0x1;  ///< No handler has taken the error yet.
inline constexpr std::uint32_t kErrorMessageIsBstr = 0x2;
inline constexpr std::uint32_t kErrorHelpFileIsBstr = 0x4;
inline constexpr std::uint32_t kErrorOwnsCategory = 0x8;
inline constexpr std::uint32_t kErrorOwnsMessage = 0x10;  ///< It points at the units of a counted string.
inline constexpr std::uint32_t kErrorOwnsHelpFile = 0x20;
inline constexpr std::uint32_t kErrorOwnsArgumentName = 0x40;
inline constexpr std::uint32_t kErrorOwnsRaisedObjectName = 0x80;
inline constexpr std::uint32_t kErrorOwnsRaisedMacroName = 0x100;
inline constexpr std::uint32_t kErrorOwnsObjectName = 0x200;
inline constexpr std::uint32_t kErrorOwnsMacroName = 0x400;
inline constexpr std::uint32_t kErrorOwnershipMask = 0x7FE;

// Only in ErrorParts: the record is to make its own copy of the text.
inline constexpr std::uint32_t kErrorCopyCategory = 0x10000;
inline constexpr std::uint32_t kErrorCopyMessage = 0x20000;
inline constexpr std::uint32_t kErrorCopyHelpFile = 0x40000;

/// What an error is made from. A text is static unless `flags` hands it over or asks for a copy.
struct ErrorParts {
    const CountedString* category = nullptr;
    const wchar_t* message = nullptr;
    HRESULT hresult = S_OK;
    std::uint32_t makerCode = 0;
    EngineError number = EngineError::None;
    const wchar_t* helpFile = nullptr;
    std::uint32_t topicId = 0;
    std::uint32_t flags = 0;
};

/// The error's row of the table, with the engine's help file and the error's topic in it.
ErrorParts ErrorPartsFromTable(EngineError error) noexcept;
ErrorParts ErrorPartsFromTable(EngineError error, HRESULT hresult) noexcept;

struct ErrorPlace {
    const CountedString* objectName = nullptr;
    const CountedString* macroName = nullptr;
    std::uint32_t line = 0;  ///< From 1, like the column; 0 when there is no place.
    std::uint32_t column = 0;
    std::uint32_t level = 0;
};

/// The fields alone, for a module that only reads them.
struct ErrorRecordLayout {
    const CountedString* category = nullptr;  ///< Any of the texts may be null.
    const wchar_t* message = nullptr;
    const wchar_t* helpFile = nullptr;
    std::uint32_t topicId = 0;
    HRESULT hresult = S_OK;
    std::uint32_t makerCode = 0;
    EngineError number = EngineError::None;
    std::uint32_t argumentPosition = 0;  ///< From 1; 0 when no argument is to blame.
    const CountedString* argumentName = nullptr;
    ErrorPlace raised;  ///< The latest place that the error passed through.
    ErrorPlace first;   ///< Where it happened.
    std::uint32_t flags = 0;

    bool IsPending() const { return (flags & kErrorPending) != 0; }
};

class CYmrExceptionData : public ErrorRecordLayout {
public:
    constexpr CYmrExceptionData() = default;
    CYmrExceptionData(const CYmrExceptionData&) = delete;
    CYmrExceptionData& operator=(const CYmrExceptionData&) = delete;
    ~CYmrExceptionData() { Clear(); }

    /// Becomes a pending error without a place, blaming the argument that the argument context names.
    void Fill(const ErrorParts& parts);
    /// Becomes a copy that does not depend on the source.
    void Assign(const CYmrExceptionData& source);
    /// Takes over everything. The source keeps its fields but no longer owns its texts.
    void TakeOver(CYmrExceptionData& source) noexcept;

    /// Drops the texts and the places. The numbers and the pending bit stay.
    void Clear() noexcept;
    void ClearPlaces() noexcept;

    /// The first call gives the first place; each call gives the raised place. The names are copied.
    void SetPlace(const ErrorPlace& place);

    // Each frees the old text. The block may be null; an owned one passes to the record.
    void SetCategory(const CountedString* block, bool owned) noexcept;
    void SetMessage(const CountedString* block, bool owned) noexcept;
    void SetHelpFile(const CountedString* block, bool owned) noexcept;
    void AdoptMessage(BSTR text) noexcept;
    void AdoptHelpFile(BSTR text) noexcept;
    void ClearArgumentName() noexcept;

    /// Whether the folded category is this text, which is folded already.
    bool IsOfCategory(const wchar_t* foldedName) const;
    bool IsSearchOrConstraintError() const;
};

static_assert(sizeof(CYmrExceptionData) == 80);

/// What the engine throws, by pointer. There is one static instance, which no catch site deletes.
class CYmrException final : public classlib::CException, public CYmrExceptionData {
public:
    constexpr CYmrException() : CException(Storage::Static) {}
};

static_assert(sizeof(CYmrException) == 0x58);

void FillErrorFromTable(CYmrExceptionData& record, EngineError error);
void FillErrorFromTableWithHresult(CYmrExceptionData& record, EngineError error, HRESULT hresult);

/// The message becomes "message:text".
void AppendToErrorMessage(CYmrExceptionData& record, const CountedString* text);

/// Frees the texts that the parts hand over, for an error that is not recorded after all.
void DiscardErrorParts(const ErrorParts& parts) noexcept;

/// A copy of a text for an error record. When memory is short it first gives up the emergency reserve.
[[nodiscard]] CountedString* DuplicateErrorText(std::wstring_view text);
/// Sets some memory aside for DuplicateErrorText, unless there is some already or none to be had.
void KeepEmergencyReserve() noexcept;

/// The names of a member's arguments. `count + 1` pointers follow; the first is not an argument's.
struct ArgumentNameList {
    std::uint32_t count;

    const CountedString* Name(std::uint32_t position) const {
        return reinterpret_cast<const CountedString* const*>(this + 1)[position];
    }
};

struct ArgumentContext {
    const ArgumentNameList* names = nullptr;
    std::uint32_t position = 0;  ///< From 1; 0 for none.
};

/// The argument that is being converted, and that an error would therefore blame. Set it under a scope guard.
inline ArgumentContext& CurrentArgumentContext() noexcept {
    static constinit ArgumentContext context;
    return context;
}

}  // namespace engine
