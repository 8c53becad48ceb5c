// Loading a hive file into the registry. The reader trusts nothing: every length is checked against the
// bytes that are left before memory is taken for it, and nesting is limited. Once a read has failed, all
// later ones fail too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "syslayer/hive/hive_format.h"

namespace syslayer {

/// Reads one key from the file's position and creates it below `key`, or in it when the stored name is
/// empty. Existing keys keep their other contents. After E_FAIL, what was loaded so far stays.
HRESULT LoadKeyTree(HANDLE file, HKEY key);

struct HiveValue {
    DWORD type;
    std::string name;
    std::string data;
};

class HiveReader {
public:
    /// The registry's own limit.
    static constexpr int kMaxDepth = 512;
    /// What ReadHiveDword gives when no whole word is left.
    static constexpr DWORD kNoWord = 0xFFFFFFFF;

    explicit HiveReader(HANDLE file);
    HiveReader(const HiveReader&) = delete;
    HiveReader& operator=(const HiveReader&) = delete;
    /// Leaves the file's position after the last byte that was used.
    ~HiveReader();

    HRESULT LoadKeyTree(HKEY key) { return LoadKey(key, 0); }
    /// Unknown words, and values that the registry refuses, are skipped.
    HRESULT LoadKeyValues(HKEY key);

    DWORD ReadHiveDword();
    /// What follows the tag of a name or of a value.
    std::optional<std::string> ReadHiveName();
    std::optional<HiveValue> ReadHiveValue();

private:
    HRESULT LoadKey(HKEY parent, int depth);
    bool Read(char* target, DWORD length);
    bool Refill();

    HANDLE file_;
    std::uint64_t bytesLeft_ = 0;
    std::vector<char> buffer_;
    DWORD next_ = 0;
    DWORD end_ = 0;
    bool failed_ = false;
};

}  // namespace syslayer
