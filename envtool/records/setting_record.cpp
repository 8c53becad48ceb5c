#include "envtool/records/setting_record.h"

#include <algorithm>

#include "engine/values/conversion/conversions.h"
#include "engine/values/conversion/to_bytes.h"
#include "envtool/backup/scratch_key.h"
#include "envtool/support/attempt.h"
#include "syslayer/registry/key_pair.h"
#include "syslayer/registry/machine_key.h"
#include "syslayer/text/wide_string.h"

namespace envtool {
namespace {

using engine::ValueRecord;

const char* AreaPath(RecordArea area) {
    switch (area) {
        case RecordArea::User: return "\\USER\\";
        case RecordArea::Dialog: return "\\USER\\Dialog\\";
        case RecordArea::Dialog2: return "\\USER\\Dialog2\\";
        case RecordArea::Setup: return "\\SETUP\\";
    }
    return "\\";
}

/// Whether this machine lets each user have settings of their own.
bool ReadUserCustomisationFlag() {
    syslayer::CMachineKey key;
    DWORD flag = 0;
    return SUCCEEDED(key.Open("Common\\UserCstFlag")) && SUCCEEDED(key.QueryDword(nullptr, "Flag", &flag)) &&
           flag != 0;
}

/// False when there is no element, or converting it raises an error.
template <typename Convert>
bool Read(const ValueRecord* element, Convert convert) {
    return element && Attempt([&] {
               convert(*element);
               return true;
           });
}

bool ReadText(const ValueRecord* element, engine::CStrHolder& text) {
    return Read(element, [&](const ValueRecord& value) { engine::CopyValueToStrHolder(value, text); });
}

}  // namespace

void AppendNumber(std::string& text, unsigned number) {
    text += std::to_string(number);
}

bool CSettingRecord::OpenForRead(const RecordDescriptor& record) {
    const std::string path = Select(record);
    if (!UsesKeys()) return CloseUnless(items_.LoadValue(path, descriptor_->Has(kRecordUserOnly)));
    return CloseUnless(keys_.OpenKeysForRead(path, *userCustomisable_) || descriptor_->Has(kRecordOptional));
}

bool CSettingRecord::OpenForWrite(const RecordDescriptor& record) {
    const std::string path = Select(record);
    const bool userOnly = descriptor_->Has(kRecordUserOnly);
    return CloseUnless(UsesKeys() ? keys_.OpenKeysForWrite(path, *userCustomisable_, userOnly)
                                  : items_.LoadOrCreateValue(path, userOnly));
}

void CSettingRecord::Close() {
    items_.WriteBack();
    keys_ = {};
    descriptor_ = nullptr;
}

std::string CSettingRecord::Select(const RecordDescriptor& record) {
    Close();
    descriptor_ = &record;
    if (descriptor_->Has(kRecordUserOnly)) userCustomisable_ = true;
    if (!userCustomisable_.has_value()) userCustomisable_ = ReadUserCustomisationFlag();

    const std::string path = std::string{kScratchPairPath} + AreaPath(descriptor_->area) + descriptor_->key;
    return UsesKeys() ? syslayer::MakerKeyPath(path.c_str()) : path;
}

bool CSettingRecord::CloseUnless(bool opened) {
    if (!opened) Close();
    return opened;
}

std::string CSettingRecord::NameOf(int item) const {
    if (!descriptor_->itemNames.empty()) return descriptor_->itemNames[item];
    std::string name;
    AppendNumber(name, item);
    return name;
}

const ValueRecord* CSettingRecord::Find(int item) const {
    return Is(RecordKind::NamedItems) ? items_.FindNamedItem(NameOf(item)) : items_.FindIndexedItem(item);
}

bool CSettingRecord::Put(int item, const ValueRecord& value) {
    return Is(RecordKind::NamedItems) ? items_.PutNamedItem(NameOf(item), value)
                                      : items_.PutIndexedItem(item, value);
}

bool CSettingRecord::GetInt(int item, std::int32_t& value) const {
    if (UsesKeys()) return keys_.QueryDword(NameOf(item).c_str(), reinterpret_cast<DWORD*>(&value));
    return Read(Find(item), [&](const ValueRecord& element) { value = engine::ValueAsInt32(element); });
}

bool CSettingRecord::GetReal(int item, double& value) const {
    return Read(Find(item), [&](const ValueRecord& element) { value = engine::ValueAsReal8(element); });
}

bool CSettingRecord::GetStringItem(int item, engine::CStrHolder& text) const {
    if (!Is(RecordKind::NumberedValues)) return ReadText(Find(item), text);
    const auto stored = keys_.QueryText(NameOf(item).c_str());
    if (stored) text.SetText(*stored);
    return stored.has_value();
}

bool CSettingRecord::GetSuffixedStringItem(int item, unsigned suffix, engine::CStrHolder& text) const {
    if (!Is(RecordKind::NamedItems)) return false;
    std::string name = NameOf(item);
    AppendNumber(name, suffix);
    return ReadText(items_.FindNamedItem(name), text);
}

bool CSettingRecord::GetTextItem(int item, wchar_t* buffer, DWORD& length) const {
    if (UsesKeys()) return keys_.QueryText(NameOf(item).c_str(), buffer, &length);
    engine::CStrHolder text;
    if (!ReadText(Find(item), text) || text.View().size() >= length) return false;
    length = text.View().size();
    syslayer::WStrCopy(buffer, text.Text());
    return true;
}

bool CSettingRecord::GetBinaryHolder(int item, engine::CByteHolder& bytes) const {
    return Read(Find(item), [&](const ValueRecord& element) { engine::ConvertValueToBytes(element, bytes); });
}

bool CSettingRecord::GetBinaryItem(int item, void* buffer, DWORD& size) const {
    if (UsesKeys()) return keys_.QueryRaw(NameOf(item).c_str(), buffer, &size);
    engine::CByteHolder bytes;
    if (!GetBinaryHolder(item, bytes)) return false;
    const bool fits = bytes.length <= std::exchange(size, bytes.length);
    if (fits) std::ranges::copy(bytes.View(), static_cast<BYTE*>(buffer));
    return fits;
}

bool CSettingRecord::SetInt(int item, std::int32_t value) {
    if (UsesKeys()) return keys_.SetValue(NameOf(item).c_str(), &value, sizeof value, REG_DWORD);
    ValueRecord element;
    element.SetInt32(value);
    return Put(item, element);
}

bool CSettingRecord::SetReal(int item, double value) {
    ValueRecord element;
    element.SetReal8(value);
    return Put(item, element);
}

bool CSettingRecord::SetString(int item, const wchar_t* text, bool wideForm) {
    return Attempt([&] {
        if (UsesKeys()) return keys_.WriteText(NameOf(item).c_str(), text, wideForm);
        engine::ValueHolder element;
        engine::SetStringValue(element, text);
        return Put(item, element);
    });
}

bool CSettingRecord::SetBinary(int item, const void* data, DWORD size) {
    return UsesKeys() && keys_.SetValue(NameOf(item).c_str(), data, size, REG_BINARY);
}

}  // namespace envtool
