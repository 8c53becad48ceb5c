// A registry key with a direction: the exchange operations write when the key was opened for writing and read
// otherwise, so one list of them can serve for both loading and saving. On a closed key, all fail.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "classlib/owners.h"

namespace styleimage::server {

class CRegKeyExchange {
public:
    enum class Direction { Read, Write };

    CRegKeyExchange(HKEY root, const char* subKey, Direction direction) { Open(root, subKey, direction); }

    /// For writing, a missing key is created.
    bool Open(HKEY root, const char* subKey, Direction direction);
    void Close() { key_.reset(); }
    HKEY handle() const { return key_.get(); }

    // A read that fails gives the fallback. Without one, a string becomes empty and the others stay.

    bool ReadString(const char* name, std::string& text, const char* fallback = nullptr) const;
    bool ReadDword(const char* name, DWORD& value, std::optional<DWORD> fallback = {}) const;
    /// `length` comes in as the room in the buffer and goes out as the length of the data.
    bool ReadBinary(const char* name, BYTE* buffer, DWORD& length, std::span<const BYTE> fallback = {}) const;

    bool WriteString(const char* name, const std::string& text) const;
    bool WriteDword(const char* name, DWORD value) const;
    bool WriteBinary(const char* name, const BYTE* data, DWORD length) const;

    bool ExchangeString(const char* name, std::string& text, const char* fallback = nullptr) const;
    bool ExchangeDword(const char* name, DWORD& value, std::optional<DWORD> fallback = {}) const;
    bool ExchangeBinary(const char* name, BYTE* buffer, DWORD& length,
                        std::span<const BYTE> fallback = {}) const;

    /// REG_NONE when there is no such value.
    DWORD GetValueType(const char* name) const;

    // Success advances the index.
    bool EnumerateSubKey(DWORD& index, std::string& name) const;
    bool EnumerateValue(DWORD& index, std::string& name) const;

    LSTATUS DeleteValue(const char* name) const { return RegDeleteValueA(handle(), name); }
    /// Deletes a key with all that lies below it. True when it is gone.
    static bool DeleteSubtree(HKEY parent, const char* name);

private:
    bool Query(const char* name, void* data, DWORD& size) const;
    bool Set(const char* name, DWORD type, const void* data, DWORD size) const;
    bool IsWriting() const { return direction_ == Direction::Write; }

    classlib::UniqueKey key_;
    Direction direction_ = Direction::Read;
};

}  // namespace styleimage::server
