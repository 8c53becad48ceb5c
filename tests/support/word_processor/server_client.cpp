#include "tests/support/word_processor/server_client.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

constexpr char kWorkFrameTitle[] = "RIVOVSKI";
constexpr char kMainFrameTitle[] = "R26VSKI";

DWORD ProcessOf(HWND window) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id;
}

}  // namespace

bool RegisterServer(const std::filesystem::path& program) {
    return ChildProcess(program).Wait() == 0u;
}

std::vector<HWND> HiddenWindows(const char* title) {
    std::vector<HWND> windows;
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, nullptr, title));) {
        if (!IsWindowVisible(window)) windows.push_back(window);
    }
    return windows;
}

ServerClient::ServerClient() {
    CoInitialize(nullptr);
    const std::vector<HWND> others = HiddenWindows(kWorkFrameTitle);
    CLSID classId{};
    EXPECT_EQ(CLSIDFromProgID(L"R26VSKI.Document", &classId), S_OK);
    EXPECT_EQ(CoCreateInstance(classId, nullptr, CLSCTX_SERVER, IID_IDispatch, object_.put_void()), S_OK);
    for (const HWND window : HiddenWindows(kWorkFrameTitle)) {
        if (std::ranges::count(others, window) == 0) workFrame_ = window;
    }
    process_.reset(OpenProcess(PROCESS_ALL_ACCESS, FALSE, ProcessOf(workFrame_)));
    EXPECT_TRUE(process_) << "no new server has a work frame";
}

ServerClient::~ServerClient() {
    Release();
    if (process_ && !WaitForExit()) {
        ADD_FAILURE() << "the server has outlived its client";
        TerminateProcess(process_.get(), ERROR_PROCESS_ABORTED);
    }
    CoUninitialize();
}

void ServerClient::SetFolderPath(const std::filesystem::path& folder) {
    BSTR text = SysAllocString(folder.c_str());
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_BSTR;
    reference.pbstrVal = &text;
    Invoke(4, {reference});
    SysFreeString(text);
}

HWND ServerClient::MainFrame() const {
    for (const HWND window : HiddenWindows(kMainFrameTitle)) {
        if (ProcessOf(window) == GetProcessId(process_.get())) return window;
    }
    return nullptr;
}

std::optional<DWORD> ServerClient::WaitForExit(DWORD timeoutMs) const {
    return WaitForExitCode(process_.get(), timeoutMs);
}

void ServerClient::Call(DISPID id, std::initializer_list<LONG> numbers) {
    std::vector<VARIANT> arguments(numbers.size());
    auto argument = arguments.rbegin();
    for (const LONG number : numbers) {
        argument->vt = VT_I4;
        (argument++)->lVal = number;
    }
    Invoke(id, std::move(arguments));
}

void ServerClient::Invoke(DISPID id, std::vector<VARIANT> lastToFirst) {
    ASSERT_TRUE(object_);
    DISPPARAMS arguments{lastToFirst.data(), nullptr, lastToFirst.size(), 0};
    EXPECT_EQ(object_->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr, nullptr, nullptr), S_OK)
        << "member " << id;
}

}  // namespace test
