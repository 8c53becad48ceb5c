// An automation object that writes down how it is called, and a fixture which checks that every test leaves
// the engine's stack, its error state and that object's reference count as it found them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "classlib/exception.h"
#include "standins/qvlaz/qvlaz.h"
#include "styleimage/client/invoke/error_capture.h"
#include "styleimage/client/invoke/typed_arg.h"
#include "styleimage/client/vtable_slot.h"

namespace test {

using namespace styleimage::client;
using Arg = CTypedArg;

// The maker's codes of the errors that the tests provoke.
inline constexpr int kInternalCode = 980;
inline constexpr int kTypeMismatchCode = 212;

// What a host calls on the engine's global object.
inline constexpr VtableSlot<7, void(IEngineObject*, const CountedString*)> kAddLibrary;
inline constexpr VtableSlot<10, void()> kRemoveAllLibraries;
inline constexpr VtableSlot<11, void(ValueRecord&)> kListLibraries;
inline constexpr VtableSlot<23, void()> kClearDefinedObjects;
inline constexpr VtableSlot<26, bool(const CountedString*, IEngineObject*)> kAddDefinedObject;

class Recorder final : public IDispatch {
public:
    std::map<std::wstring, DISPID> members{{L"Size", 3}, {L"SIZE", 3}};
    /// Runs in each call, and may fill the result.
    std::function<HRESULT(VARIANT& result, const DISPPARAMS& parameters)> onCall;
    ULONG references = 0;

    /// The calls since the last time, such as `put 5(2,true) `: numbers are VT_I4, other types are named.
    std::wstring TakeCalls() { return std::exchange(calls_, {}); }

    void Answer(LONG number);
    void Answer(Recorder& object);
    void Fail(HRESULT status);

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    ULONG __stdcall AddRef() override { return ++references; }
    ULONG __stdcall Release() override { return --references; }
    HRESULT __stdcall GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT __stdcall GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override;
    HRESULT __stdcall Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                             EXCEPINFO*, UINT*) override;

private:
    std::wstring calls_;
};

class ClientTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Recorder recorder;
    Recorder other;
    ObjectPtr object = DispatchToObject(&recorder);
};

std::wstring TextOf(const ValueRecord& value);

/// The number of the engine error that the action raises, or 0. The error is handled.
int ErrorNumberOf(const std::function<void()>& action);
/// The status of the class-library exception that the action throws, or S_OK.
HRESULT StatusThrownBy(const std::function<void()>& action);

}  // namespace test
