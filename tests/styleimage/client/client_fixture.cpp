#include "tests/styleimage/client/client_fixture.h"

#include "styleimage/client/invoke/host_objects.h"

namespace test {
namespace {

std::wstring Describe(const VARIANT& argument) {
    switch (argument.vt) {
        case VT_ERROR: return L"omitted";
        case VT_I4: return std::to_wstring(argument.lVal);
        case VT_BOOL: return argument.boolVal ? L"true" : L"false";
        case VT_BSTR: return L"'" + std::wstring(argument.bstrVal, SysStringLen(argument.bstrVal)) + L"'";
        case VT_DISPATCH: return argument.pdispVal ? L"object" : L"nothing";
        default: return L"vt" + std::to_wstring(argument.vt);
    }
}

std::wstring KindName(WORD flags) {
    static const std::map<WORD, std::wstring> kNames{
        {1, L"method"}, {2, L"get"}, {3, L"either"}, {4, L"put"}, {8, L"putref"}};
    return kNames.at(flags);
}

}  // namespace

void Recorder::Answer(LONG number) {
    onCall = [number](VARIANT& result, const DISPPARAMS&) {
        result.vt = VT_I4;
        result.lVal = number;
        return S_OK;
    };
}

void Recorder::Answer(Recorder& object) {
    onCall = [&object](VARIANT& result, const DISPPARAMS&) {
        result.vt = VT_DISPATCH;
        return object.QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&result.pdispVal));
    };
}

void Recorder::Fail(HRESULT status) {
    onCall = [status](VARIANT&, const DISPPARAMS&) { return status; };
}

HRESULT Recorder::QueryInterface(REFIID id, void** object) {
    *object = id == IID_IUnknown || id == IID_IDispatch ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

HRESULT Recorder::GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) {
    const auto member = members.find(names[0]);
    if (member == members.end()) return DISP_E_UNKNOWNNAME;
    ids[0] = member->second;
    return S_OK;
}

HRESULT Recorder::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                         EXCEPINFO*, UINT*) {
    calls_ += KindName(flags) + L" " + std::to_wstring(id) + L"(";
    for (UINT i = parameters->cArgs; i-- > 0;) calls_ += Describe(parameters->rgvarg[i]) + (i ? L"," : L"");
    calls_ += L") ";
    return onCall ? onCall(*result, *parameters) : S_OK;
}

void ClientTest::SetUp() {
    ASSERT_HRESULT_SUCCEEDED(CoInitialize(nullptr));
}

void ClientTest::TearDown() {
    EXPECT_EQ(qvlaz::Stack.top, 0u);
    const engine::ErrorRecordLayout& error = qvlaz::CurrentErrorRecord();
    EXPECT_FALSE(error.IsPending()) << "error " << static_cast<int>(error.number) << ", " << std::hex
                                    << error.hresult;
    ResetErrorState();

    ReleaseCachedObjects();
    kRemoveAllLibraries(*GetEngineGlobalObject());
    kClearDefinedObjects(*GetEngineGlobalObject());
    object.reset();
    EXPECT_EQ(recorder.references, 0u);
    EXPECT_EQ(other.references, 0u);
    CoUninitialize();
}

std::wstring TextOf(const ValueRecord& value) {
    CStrHolder text;
    ValueToStrHolder(value, text);
    return std::wstring{text.View()};
}

int ErrorNumberOf(const std::function<void()>& action) {
    try {
        action();
        return 0;
    } catch (engine::CYmrException* error) {
        DiscardError(error);
        return static_cast<int>(error->number);
    }
}

HRESULT StatusThrownBy(const std::function<void()>& action) {
    try {
        action();
        return S_OK;
    } catch (classlib::CException*) {
        return classlib::ConsumeException();
    }
}

}  // namespace test
