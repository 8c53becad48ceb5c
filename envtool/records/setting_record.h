// Reads and changes one settings record at a time, in the scratch key. The record table says how each is
// stored. Changes to a serialised record are written back when it is closed, which opening another
// record and the destructor also do.
//
// Every operation answers false, and changes nothing, when no record is open, the item is missing or
// cannot be converted, or the way the record is stored does not serve the operation.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/values/text/byte_holder.h"
#include "engine/values/text/str_holder.h"
#include "envtool/records/record_items.h"
#include "envtool/records/record_keys.h"
#include "envtool/records/record_table.h"

namespace envtool {

/// Appends the decimal digits of `number`.
void AppendNumber(std::string& text, unsigned number);

class CSettingRecord {
public:
    CSettingRecord() = default;
    CSettingRecord(const CSettingRecord&) = delete;
    CSettingRecord& operator=(const CSettingRecord&) = delete;
    ~CSettingRecord() { Close(); }

    /// Fails when the record is not there. A serialised record can be changed all the same.
    bool OpenForRead(SettingRecord record) { return OpenForRead(DescriptorOf(record)); }
    /// Creates the record when it is not there.
    bool OpenForWrite(SettingRecord record) { return OpenForWrite(DescriptorOf(record)); }
    /// The same by descriptor, which must last while the record is open.
    bool OpenForRead(const RecordDescriptor& record);
    bool OpenForWrite(const RecordDescriptor& record);
    void Close();

    bool GetInt(int item, std::int32_t& value) const;
    bool GetReal(int item, double& value) const;
    bool GetStringItem(int item, engine::CStrHolder& text) const;
    /// The item whose name is that of `item` followed by `suffix`.
    bool GetSuffixedStringItem(int item, unsigned suffix, engine::CStrHolder& text) const;
    /// `length` is the buffer's units, which must include the terminator, and becomes the text's.
    bool GetTextItem(int item, wchar_t* buffer, DWORD& length) const;
    bool GetBinaryHolder(int item, engine::CByteHolder& bytes) const;
    /// `size` is the buffer's and becomes the item's, also when that does not fit.
    bool GetBinaryItem(int item, void* buffer, DWORD& size) const;

    bool SetInt(int item, std::int32_t value);
    bool SetReal(int item, double value);
    /// `wideForm` matters only for plain registry values; see RecordKeys::WriteText.
    bool SetString(int item, const wchar_t* text, bool wideForm);
    bool SetBinary(int item, const void* data, DWORD size);

private:
    /// Closes, takes up the record's descriptor, and answers its key path.
    std::string Select(const RecordDescriptor& record);
    bool CloseUnless(bool opened);

    bool Is(RecordKind kind) const { return descriptor_ && descriptor_->kind == kind; }
    bool UsesKeys() const { return Is(RecordKind::NumberedValues) || Is(RecordKind::NamedValues); }
    std::string NameOf(int item) const;
    const engine::ValueRecord* Find(int item) const;
    bool Put(int item, const engine::ValueRecord& value);

    const RecordDescriptor* descriptor_ = nullptr;
    RecordKeys keys_;
    RecordItems items_;
    std::optional<bool> userCustomisable_;
};

}  // namespace envtool
