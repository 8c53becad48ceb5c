// Records that describe a field of a document. The word processor turns them into text, and only it knows
// what the kinds and the items mean.
#pragma once

#include <cstdint>

#include "styleimage/client/wrappers/document_wrap.h"

namespace styleimage::server {

struct CFieldDatasBase {
    virtual ~CFieldDatasBase() = default;

    /// Tells the record that its field has changed, which neither kind of record cares about.
    virtual void Notify(void* /*change*/) {}

    void CopyBase(const CFieldDatasBase& other) { *this = other; }
    /// Items 3 and 4 do not count.
    bool BaseEquals(const CFieldDatasBase& other) const;

    std::uint16_t baseItem1 = 0;
    std::uint16_t baseItem2 = 0;
    std::int32_t baseItem3 = 0;
    std::int32_t baseItem4 = -1;
    std::int32_t baseItem5 = 1;
    client::CStrHolder format;
    std::uint16_t baseItem6 = 0;
};

struct CFieldDateData : CFieldDatasBase {
    /// The field of the samples' second paragraph.
    static CFieldDateData ForSample();

    void Copy(const CFieldDateData& other, bool withExtra);
    /// The extra item does not count.
    bool Equals(const CFieldDateData& other) const;

    /// What the document is to format: the record's own text or else today's date, with the year last for the
    /// kinds that want it there.
    client::CStrHolder WorkingFormat() const;

    std::int16_t fieldKind = 0;
    client::CDocumentWrap::FormatItems items{};
    std::int16_t item8 = 0;
    std::int16_t extraItem = 0;
};

}  // namespace styleimage::server
