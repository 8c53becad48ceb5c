/*
 * Keeps one serialised value in a binary registry value. The functions that take a key return its
 * HRESULTs; those that take a path open the key first and reduce the outcome to Done or Failed.
 * Exceptions from the serialiser are not turned into a status and pass through to the caller.
 */
#include "engine/values/streams/registry_values.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/values/record/value_record.h"
#include "engine/values/streams/value_stream.h"
#include "syslayer/registry/profile_key.h"
#include "syslayer/text/code_page.h"

namespace engine {
namespace {

const char* NameOrDefault(const char* name) {
    return name ? name : " ";
}

unsigned ScopeFlag(bool userOnly) {
    return userOnly ? syslayer::kPairUserOnly : 0;
}

KeyValueStatus StatusOf(bool succeeded) {
    return succeeded ? KeyValueStatus::Done : KeyValueStatus::Failed;
}

}  // namespace

HRESULT ReadValue(const syslayer::CProfileKey& key, const char* subKey, const char* name, ValueRecord& out) {
    DWORD size = 0;
    // The first query only asks for the size. If it fails, `out` has not been touched yet.
    HRESULT result = key.QueryBinary(subKey, NameOrDefault(name), nullptr, &size);
    if (FAILED(result)) return result;

    // Never a null buffer, which would only ask for the size again.
    std::vector<std::uint8_t> bytes(std::max<DWORD>(size, 1));
    result = key.QueryBinary(subKey, NameOrDefault(name), bytes.data(), &size);
    if (FAILED(result)) return result;
    // The size that the second query left bounds the reading, not the vector's length, which is 1
    // even for an empty value.
    DeserializeValue(out, bytes.data(), size);
    return S_OK;
}

HRESULT WriteAssoc(syslayer::CProfileKey& key, const char* subKey, const char* name,
                   const ValueRecord& value) {
    // Checked before anything is serialised, so a value of another type leaves the registry as it
    // was.
    if (!value.Is(TypeCode::AssocArray)) return REGDB_E_INVALIDVALUE;
    const std::vector<std::uint8_t> bytes = SerializeValue(value);
    return key.SetBinary(subKey, NameOrDefault(name), bytes.data(), bytes.size());
}

KeyValueStatus ReadValueFromKey(const char* keyPath, bool userOnly, ValueRecord& out) {
    syslayer::CProfileKey key;
    // The read is attempted only if the key opened, so `out` stays untouched when it did not.
    return StatusOf(SUCCEEDED(key.Open(keyPath, syslayer::kPairRead | ScopeFlag(userOnly))) &&
                    SUCCEEDED(ReadValue(key, nullptr, nullptr, out)));
}

KeyValueStatus WriteAssocToKey(const char* keyPath, bool userOnly, const ValueRecord& value) {
    const unsigned flags = syslayer::kPairCreate | syslayer::kPairFillFromMachine | ScopeFlag(userOnly);
    syslayer::CProfileKey key;
    return StatusOf(SUCCEEDED(key.Open(keyPath, flags)) &&
                    SUCCEEDED(WriteAssoc(key, nullptr, nullptr, value)));
}

KeyValueStatus ReadValueFromKeyW(const wchar_t* keyPath, bool userOnly, ValueRecord& out) {
    // The converted path is a temporary that lives until the whole call has returned, so its
    // pointer stays valid throughout. A null path is passed on as null.
    return ReadValueFromKey(keyPath ? syslayer::ToAnsi(keyPath).c_str() : nullptr, userOnly, out);
}

KeyValueStatus WriteAssocToKeyW(const wchar_t* keyPath, bool userOnly, const ValueRecord& value) {
    return WriteAssocToKey(keyPath ? syslayer::ToAnsi(keyPath).c_str() : nullptr, userOnly, value);
}

}  // namespace engine
