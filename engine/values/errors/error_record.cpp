/*
 * Fills, copies, moves and frees error records. Small views tie each text pointer to its ownership
 * bits in the shared flags, so that replacing a text also frees the old one and updates the bits.
 * Work that can run out of memory is arranged so that a failure leaves a record that can still be
 * used and freed. A block of memory held in reserve helps to copy texts when the heap is
 * exhausted.
 */
#include "engine/values/errors/error_record.h"

#include <utility>

#include "engine/values/errors/error_table.h"
#include "engine/values/memory/heap.h"
#include "engine/values/text/counted_string.h"
#include "engine/values/text/name_hash.h"

namespace engine {
namespace {

/// The engine's help file, in which error n has the topic kFirstHelpTopic + n. None is shipped.
constexpr const CountedString& kHelpFile = kEmptyString;
constexpr std::uint32_t kFirstHelpTopic = 0x30000;

constexpr std::size_t kEmergencyReserveSize = 4132;
// Null until KeepEmergencyReserve succeeds, and again once DuplicateErrorText has given the block
// up.
constinit void* emergencyReserve = nullptr;

/// A field that holds a counted string, with the bit that says the record owns it.
struct BlockField {
    // References into the record: setting a field changes the record itself, and the view must not
    // outlive it. Other fields keep their bits in the same flags word.
    const CountedString*& block;
    std::uint32_t& flags;
    std::uint32_t ownedBit;

    void Set(const CountedString* newBlock, bool owned = false) const noexcept {
        if (flags & ownedBit) FreeCountedString(block);
        block = newBlock;
        // A null block is never marked as owned. With ownedBit 0x8, flags of 0x9 become 0x1.
        flags = owned && newBlock ? flags | ownedBit : flags & ~ownedBit;
    }

    void SetCopy(const CountedString* source) const {
        // The copy is made before Set frees the old block, so the source may be that block, and a
        // throw leaves the field as it was.
        Set(source ? DuplicateErrorText(source->View()) : nullptr, true);
    }

    /// For a field that was copied as a pointer from a record with these flags.
    void Unshare(const CountedString* source, std::uint32_t sourceFlags) const {
        // A text that the source does not own stays shared as a plain pointer.
        if (sourceFlags & ownedBit) SetCopy(source);
    }
};

/// A field that holds bare text: static, the units of an owned counted string, or a BSTR.
struct TextField {
    const wchar_t*& text;
    std::uint32_t& flags;
    std::uint32_t ownedBit;
    std::uint32_t bstrBit;

    void Set(const wchar_t* newText, std::uint32_t newBit = 0) const noexcept {
        // The pointer is to the units inside the block, so the block has to be found again before
        // it can be freed.
        if (text && (flags & ownedBit)) FreeCountedString(CountedString::FromUnits(text));
        if (flags & bstrBit) SysFreeString(const_cast<BSTR>(text));
        text = newText;
        // Both bits go before the new one is set. A pending record with a BSTR message has 0x3; a
        // static message makes it 0x1.
        flags = (flags & ~(ownedBit | bstrBit)) | (newText ? newBit : 0);
    }

    void SetBlock(const CountedString* block, bool owned) const noexcept {
        Set(block ? block->Units() : nullptr, owned ? ownedBit : 0);
    }

    void SetCopy(const wchar_t* source) const {
        SetBlock(source ? DuplicateErrorText(source) : nullptr, true);
    }

    void Unshare(const wchar_t* source, std::uint32_t sourceFlags) const {
        // A BSTR is duplicated as a counted string, so the copy carries the owned bit instead of
        // the BSTR bit.
        if (sourceFlags & (ownedBit | bstrBit)) SetCopy(source);
    }
};

/// The texts of one record.
struct Texts {
    explicit Texts(ErrorRecordLayout& record)
        : category{record.category, record.flags, kErrorOwnsCategory},
          message{record.message, record.flags, kErrorOwnsMessage, kErrorMessageIsBstr},
          helpFile{record.helpFile, record.flags, kErrorOwnsHelpFile, kErrorHelpFileIsBstr},
          argumentName{record.argumentName, record.flags, kErrorOwnsArgumentName},
          raisedObject{record.raised.objectName, record.flags, kErrorOwnsRaisedObjectName},
          raisedMacro{record.raised.macroName, record.flags, kErrorOwnsRaisedMacroName},
          firstObject{record.first.objectName, record.flags, kErrorOwnsObjectName},
          firstMacro{record.first.macroName, record.flags, kErrorOwnsMacroName} {}

    BlockField category;
    TextField message, helpFile;
    BlockField argumentName, raisedObject, raisedMacro, firstObject, firstMacro;
};

/// A pending error with those of the parts' texts that need no copying.
ErrorRecordLayout LayoutOf(const ErrorParts& parts) noexcept {
    // Copy requests mean nothing in a record and are stripped, while ownership bits pass through.
    // Flags of 0x10 become 0x11, and 0x20000 becomes 0x1 with the message left null for Fill to
    // copy.
    constexpr std::uint32_t kRequests = kErrorCopyCategory | kErrorCopyMessage | kErrorCopyHelpFile;
    ErrorRecordLayout record;
    if (!(parts.flags & kErrorCopyCategory)) record.category = parts.category;
    if (!(parts.flags & kErrorCopyMessage)) record.message = parts.message;
    if (!(parts.flags & kErrorCopyHelpFile)) record.helpFile = parts.helpFile;
    record.topicId = parts.topicId;
    record.hresult = parts.hresult;
    record.makerCode = parts.makerCode;
    record.number = parts.number;
    record.flags = (parts.flags & ~kRequests) | kErrorPending;
    return record;
}

// Leaves the names alone, since they need their ownership bits handled.
void SetPosition(ErrorPlace& target, const ErrorPlace& source) noexcept {
    target.line = source.line;
    target.column = source.column;
    target.level = source.level;
}

}  // namespace

ErrorParts ErrorPartsFromTable(EngineError error) noexcept {
    return ErrorPartsFromTable(error, static_cast<HRESULT>(ErrorRow(error).hresult));
}

ErrorParts ErrorPartsFromTable(EngineError error, HRESULT hresult) noexcept {
    const ErrorTableRow& row = ErrorRow(error);
    return {.category = row.category,
            .message = row.message,
            .hresult = hresult,
            .makerCode = row.makerCode,
            .number = error,
            .helpFile = kHelpFile.Units(),
            .topicId = kFirstHelpTopic + static_cast<std::uint32_t>(error)};
}

void CYmrExceptionData::Fill(const ErrorParts& parts) {
    // The texts to be copied may be this record's own, so the old ones go last.
    CYmrExceptionData old;
    // The destructor of `old` frees these texts on return, or when a copy below throws.
    old.TakeOver(*this);
    // Assigns the fields alone, since copying whole records is deleted. This also resets both
    // places.
    static_cast<ErrorRecordLayout&>(*this) = LayoutOf(parts);

    const ArgumentContext& context = CurrentArgumentContext();
    argumentPosition = context.position;

    const Texts texts{*this};
    if (parts.flags & kErrorCopyCategory) texts.category.SetCopy(parts.category);
    if (parts.flags & kErrorCopyMessage) texts.message.SetCopy(parts.message);
    if (parts.flags & kErrorCopyHelpFile) texts.helpFile.SetCopy(parts.helpFile);
    // A position beyond the list is still recorded, but without a name: with 2 names, position 3
    // leaves argumentName null.
    if (context.names && context.position != 0 && context.position <= context.names->count) {
        texts.argumentName.SetCopy(context.names->Name(context.position));
    }
}

void CYmrExceptionData::Assign(const CYmrExceptionData& source) {
    CYmrExceptionData copy;
    static_cast<ErrorRecordLayout&>(copy) = source;
    // Until a text has been duplicated the copy owns none of it. If a later step throws, its
    // destructor then frees only the duplicates and not the source's blocks.
    copy.flags &= ~kErrorOwnershipMask;

    const Texts texts{copy};
    texts.category.Unshare(source.category, source.flags);
    texts.message.Unshare(source.message, source.flags);
    texts.helpFile.Unshare(source.helpFile, source.flags);
    texts.argumentName.Unshare(source.argumentName, source.flags);
    texts.raisedObject.Unshare(source.raised.objectName, source.flags);
    texts.raisedMacro.Unshare(source.raised.macroName, source.flags);
    texts.firstObject.Unshare(source.first.objectName, source.flags);
    texts.firstMacro.Unshare(source.first.macroName, source.flags);
    // The old contents are given up only now, so a failure leaves this record unchanged.
    TakeOver(copy);
}

void CYmrExceptionData::TakeOver(CYmrExceptionData& source) noexcept {
    // The source must be a different record, or its texts would be freed here before they are
    // taken.
    Clear();
    static_cast<ErrorRecordLayout&>(*this) = source;
    // The source's pointers stay readable, but only as long as this record keeps the texts.
    source.flags &= ~kErrorOwnershipMask;
}

void CYmrExceptionData::Clear() noexcept {
    ClearPlaces();
    ClearArgumentName();
    SetCategory(nullptr, false);
    SetMessage(nullptr, false);
    SetHelpFile(nullptr, false);
}

void CYmrExceptionData::ClearPlaces() noexcept {
    const Texts texts{*this};
    for (const BlockField& name :
         {texts.raisedObject, texts.raisedMacro, texts.firstObject, texts.firstMacro}) {
        name.Set(nullptr);
    }
    // Comes after the names are freed, because it overwrites their pointers.
    raised = first = {};
}

void CYmrExceptionData::SetPlace(const ErrorPlace& place) {
    const bool hasFirstPlace = first.line != 0 && (first.objectName || first.macroName);
    SetPosition(raised, place);
    if (!hasFirstPlace) SetPosition(first, place);

    // On the first call the names go to the first place only, and the raised place has just the
    // position.
    const Texts texts{*this};
    (hasFirstPlace ? texts.raisedObject : texts.firstObject).SetCopy(place.objectName);
    (hasFirstPlace ? texts.raisedMacro : texts.firstMacro).SetCopy(place.macroName);
}

void CYmrExceptionData::SetCategory(const CountedString* block, bool owned) noexcept {
    Texts{*this}.category.Set(block, owned);
}

void CYmrExceptionData::SetMessage(const CountedString* block, bool owned) noexcept {
    Texts{*this}.message.SetBlock(block, owned);
}

void CYmrExceptionData::SetHelpFile(const CountedString* block, bool owned) noexcept {
    Texts{*this}.helpFile.SetBlock(block, owned);
}

void CYmrExceptionData::AdoptMessage(BSTR text) noexcept {
    Texts{*this}.message.Set(text, kErrorMessageIsBstr);
}

void CYmrExceptionData::AdoptHelpFile(BSTR text) noexcept {
    Texts{*this}.helpFile.Set(text, kErrorHelpFileIsBstr);
}

void CYmrExceptionData::ClearArgumentName() noexcept {
    Texts{*this}.argumentName.Set(nullptr);
}

bool CYmrExceptionData::IsOfCategory(const wchar_t* foldedName) const {
    // A record without a category compares as the empty text.
    return CompareCountedStringFolded(category ? category : &kEmptyString, foldedName) == 0;
}

bool CYmrExceptionData::IsSearchOrConstraintError() const {
    const auto is = [this](const CountedString& name) {
        // The same pointer settles it without a comparison; a category from elsewhere is compared
        // by its folded text.
        return category == &name ||
               (category && CompareCountedStrings(category, &name, FoldSides::Both) == 0);
    };
    return is(kSearchError) || is(kConstraintError);
}

void FillErrorFromTable(CYmrExceptionData& record, EngineError error) {
    record.Fill(ErrorPartsFromTable(error));
}

void FillErrorFromTableWithHresult(CYmrExceptionData& record, EngineError error, HRESULT hresult) {
    record.Fill(ErrorPartsFromTable(error, hresult));
}

void AppendToErrorMessage(CYmrExceptionData& record, const CountedString* text) {
    std::wstring message = record.message ? record.message : L"";
    message += L':';
    // A null text still leaves the colon, so "Bad" becomes "Bad:".
    if (text) message += text->View();
    // The new text is complete before SetMessage frees the old one.
    record.SetMessage(DuplicateErrorText(message), true);
}

void DiscardErrorParts(const ErrorParts& parts) noexcept {
    // Its destructor frees the texts whose ownership bits are set in the parts. Texts that were
    // only to be copied are left alone.
    CYmrExceptionData scratch;
    static_cast<ErrorRecordLayout&>(scratch) = LayoutOf(parts);
}

CountedString* DuplicateErrorText(std::wstring_view text) {
    if (auto* copy =
            classlib::CatchAll<CountedString*>(nullptr, [text] { return MakeCountedString(text); })) {
        return copy;
    }
    // Reached when the first attempt failed. Nulling the pointer keeps the block from being freed
    // twice, and it helps only once until KeepEmergencyReserve runs again.
    FreeBytes(std::exchange(emergencyReserve, nullptr));
    // If memory is still short, this throws to the caller.
    return MakeCountedString(text);
}

void KeepEmergencyReserve() noexcept {
    // A failed allocation leaves null, so the next call tries again.
    if (!emergencyReserve) emergencyReserve = TryAllocBytes(kEmergencyReserveSize);
}

}  // namespace engine
