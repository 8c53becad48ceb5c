// Settings that are kept in the registry as one serialised engine value, usually the binary value " " of
// their key. Any value can be read; only associative arrays are written.
//
// The readers overwrite `out` without releasing it. A stream that cannot be read throws, and leaves in `out`
// what was read so far, which the caller releases.
#pragma once

#include "classlib/win32.h"

namespace syslayer {
class CProfileKey;
}

namespace engine {

struct ValueRecord;

/// A null name means " ". The results are those of the key's own operations.
HRESULT ReadValue(const syslayer::CProfileKey& key, const char* subKey, const char* name, ValueRecord& out);
HRESULT WriteAssoc(syslayer::CProfileKey& key, const char* subKey, const char* name,
                   const ValueRecord& value);

/// The result of the functions below.
enum class KeyValueStatus { Done = 0, Failed = 5 };

// The value " " of the key at a path below the maker's key. Reading falls back on the machine's key unless
// `userOnly`; writing creates the user's key, as a copy of the machine's.

KeyValueStatus ReadValueFromKey(const char* keyPath, bool userOnly, ValueRecord& out);
KeyValueStatus WriteAssocToKey(const char* keyPath, bool userOnly, const ValueRecord& value);
KeyValueStatus ReadValueFromKeyW(const wchar_t* keyPath, bool userOnly, ValueRecord& out);
KeyValueStatus WriteAssocToKeyW(const wchar_t* keyPath, bool userOnly, const ValueRecord& value);

}  // namespace engine
