// Saving a registry tree as a hive file. Words gather in a buffer; once a write to the file has failed or
// come short, every later one fails too, so the last result speaks for the whole file.
#pragma once

#include <vector>

#include "syslayer/hive/hive_format.h"
#include "syslayer/registry/key_contents.h"

namespace syslayer {

/// Writes `key` and all below it at the file's position. Loading the result creates a key called
/// `name`; with a null name it loads into the given key itself. E_FAIL leaves a partial file.
HRESULT SaveKeyTree(HANDLE file, HKEY key, const char* name);

class HiveWriter {
public:
    explicit HiveWriter(HANDLE file) : file_(file) {}

    HRESULT SaveKeyTree(HKEY key, const char* name);
    HRESULT SaveKeyValues(HKEY key);

    HRESULT WriteHiveDword(DWORD word) { return Write(&word, sizeof word); }
    HRESULT WriteHiveName(const char* name);
    HRESULT WriteHiveValue(DWORD type, DWORD nameLength, const char* name, DWORD dataLength,
                           const void* data);

    /// Hands the buffered bytes to the system. What is not flushed is not written.
    HRESULT Flush();

private:
    HRESULT SaveKeyValues(HKEY key, const KeyInfo& info);
    HRESULT WriteCounted(DWORD length, const void* bytes);
    HRESULT Write(const void* bytes, DWORD length);

    HANDLE file_;
    std::vector<BYTE> buffer_;
    HRESULT status_ = S_OK;
};

}  // namespace syslayer
