#include "styleimage/server/sample/field_data.h"

#include <algorithm>
#include <string>

namespace styleimage::server {
namespace {

using client::CStrHolder;

constexpr std::int16_t kKindsWithYearLast[] = {3, 7, 9};
constexpr wchar_t kSeparator = L'/';

CStrHolder TodayText() {
    client::LocalValue today;
    client::SetCurrentDateValue(today);
    CStrHolder text;
    client::ValueToStrHolder(today, text);
    return text;
}

/// Takes the text up to the first separator, and the separator, off the front.
std::wstring TakePart(std::wstring_view& text) {
    const std::wstring_view part = text.substr(0, text.find(kSeparator));
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    return std::wstring(part);
}

CStrHolder WithFirstPartLast(std::wstring_view text) {
    const std::wstring first = TakePart(text);
    const std::wstring second = TakePart(text);
    return CStrHolder{(second + kSeparator + std::wstring(text) + kSeparator + first).c_str()};
}

}  // namespace

bool CFieldDatasBase::BaseEquals(const CFieldDatasBase& other) const {
    return baseItem1 == other.baseItem1 && baseItem2 == other.baseItem2 && baseItem5 == other.baseItem5 &&
           baseItem6 == other.baseItem6 && format.Compare(other.format.Text()) == 0;
}

CFieldDateData CFieldDateData::ForSample() {
    CFieldDateData field;
    field.fieldKind = 1;
    field.items = {2, 2, 1, 4, 1, 1, 1};
    field.item8 = 1;
    return field;
}

void CFieldDateData::Copy(const CFieldDateData& other, bool withExtra) {
    fieldKind = other.fieldKind;
    items = other.items;
    item8 = other.item8;
    if (withExtra) extraItem = other.extraItem;
    CopyBase(other);
}

bool CFieldDateData::Equals(const CFieldDateData& other) const {
    return BaseEquals(other) && fieldKind == other.fieldKind && items == other.items && item8 == other.item8;
}

CStrHolder CFieldDateData::WorkingFormat() const {
    const CStrHolder text = format.IsEmpty() ? TodayText() : format;
    return std::ranges::count(kKindsWithYearLast, fieldKind) != 0 ? WithFirstPartLast(text.View()) : text;
}

}  // namespace styleimage::server
