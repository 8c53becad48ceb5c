// A document of the word processor, bound early: the wrapper holds one reference to its Document interface.
// Exceptions pass to the caller, and a member of an empty wrapper raises E_UNEXPECTED.
#pragma once

#include <array>
#include <cstdint>

#include "styleimage/client/values/values.h"

namespace styleimage::client {

class CDocumentWrap {
public:
    using FormatItems = std::array<std::int16_t, 7>;
    /// The optional arguments of OpenFile; null leaves one out.
    using OpenOptions = std::array<const ValueRecord*, 10>;

    CDocumentWrap() = default;
    /// The caller keeps its reference to the object.
    explicit CDocumentWrap(IUnknown* object) { AttachQuery(object, false); }

    /// Asks the object for the Document interface. The wrapper is empty when it is null or has none.
    void AttachQuery(IUnknown* object, bool releaseGiven);
    void Release() { document_.reset(); }
    explicit operator bool() const { return static_cast<bool>(document_); }

    void OpenFile(const ValueRecord& path, const OpenOptions& options = {}) const;
    void SetOpenOption373(std::int32_t value) const;
    void SetOpenOption440(std::int32_t value) const;

    /// Its member "CurrentAccessedBy" is the user's name.
    ObjectPtr GetAccessObject() const;
    ObjectPtr GetEdit() const;
    ObjectPtr GetCursor() const;
    ObjectPtr GetDocStyle() const;
    ObjectPtr GetStyles() const;
    /// Its method "Style" gives the style of the cursor's paragraph.
    ObjectPtr GetStyleTarget() const;

    /// Writes the text of a date field into `text`.
    void FormatFieldText(CStrHolder& text, const wchar_t* format, std::int16_t fieldKind,
                         const FormatItems& items) const;

    /// 0 before the document is changed, 1 afterwards.
    void EnableUpdate(std::int32_t enable) const;
    void Refresh() const;

    /// Makes the storage the source of the auto-style sets.
    void SetAutoStyleStorage(IStorage* storage) const;
    void SelectAutoStyleSet(std::int32_t setNumber) const;

private:
    IUnknown& Document() const;

    classlib::ComPtr<IUnknown> document_;
};

}  // namespace styleimage::client
