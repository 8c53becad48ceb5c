// What the tests of value streams share.
#pragma once

#include "classlib/exception.h"
#include "engine/values/streams/value_stream.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/values/engine_containers.h"

namespace test {

inline constexpr HRESULT kBadFormat = CTL_E_INVALIDFILEFORMAT;

/// The header and then the item.
inline Bytes Stream(const std::string& item) {
    return Hex("596D7244 61746153 61766500 01000000" + item);
}

inline engine::ValueHolder Read(const Bytes& bytes) {
    engine::ValueHolder value;
    engine::DeserializeValue(value, bytes.data(), bytes.size());
    return value;
}

/// The status of the OLE exception that the action ends with, or S_OK.
template <class Action>
HRESULT OleStatusOf(Action action) {
    try {
        action();
        return S_OK;
    } catch (classlib::COleException*) {
        return classlib::ConsumeException();
    }
}

inline HRESULT StatusOfReading(const Bytes& bytes) {
    return OleStatusOf([&] { Read(bytes); });
}

}  // namespace test
