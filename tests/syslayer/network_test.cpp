// Wine has no network provider, so this file defines the provider's calls; the linker prefers them to
// the system's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "syslayer/files/captured_error.h"
#include "syslayer/network/connections.h"
#include "syslayer/network/net_enum.h"
#include "syslayer/network/unc_path.h"

namespace {

struct Connection {
    DWORD type;
    std::string local;
    std::string remote;

    DWORD Size() const { return sizeof(NETRESOURCEA) + local.size() + remote.size() + 2; }
};

struct FakeProvider {
    bool present = true;
    std::vector<Connection> connections;
    int openEnumerations = 0;
} provider;

using Enumeration = std::vector<Connection>;

}  // namespace

DWORD WINAPI WNetOpenEnumA(DWORD, DWORD type, DWORD, NETRESOURCEA*, HANDLE* handle) {
    if (!provider.present) return ERROR_NO_NETWORK;
    auto* pending = new Enumeration{provider.connections};
    std::erase_if(*pending,
                  [type](const Connection& c) { return type != RESOURCETYPE_ANY && c.type != type; });
    *handle = pending;
    ++provider.openEnumerations;
    return NO_ERROR;
}

DWORD WINAPI WNetEnumResourceA(HANDLE handle, DWORD* count, void* buffer, DWORD* size) {
    auto& pending = *static_cast<Enumeration*>(handle);
    if (pending.empty()) return ERROR_NO_MORE_ITEMS;
    if (pending.front().Size() > *size) {
        *size = pending.front().Size();
        return ERROR_MORE_DATA;
    }
    char* texts = static_cast<char*>(buffer) + *size;
    const auto pack = [&](const std::string& text) {
        return std::strcpy(texts -= text.size() + 1, text.c_str());
    };
    DWORD given = 0;
    for (DWORD room = *size; given < *count && given < pending.size() && pending[given].Size() <= room;
         ++given) {
        const Connection& next = pending[given];
        static_cast<NETRESOURCEA*>(buffer)[given] = {
            0, next.type, 0, 0, pack(next.local), pack(next.remote), nullptr, nullptr};
        room -= next.Size();
    }
    pending.erase(pending.begin(), pending.begin() + given);
    *count = given;
    return NO_ERROR;
}

DWORD WINAPI WNetCloseEnum(HANDLE handle) {
    delete static_cast<Enumeration*>(handle);
    --provider.openEnumerations;
    return NO_ERROR;
}

DWORD WINAPI WNetGetConnectionA(const char* local, char* remote, DWORD*) {
    const auto found = std::ranges::find(provider.connections, local, &Connection::local);
    if (found == provider.connections.end()) return ERROR_NOT_CONNECTED;
    std::strcpy(remote, found->remote.c_str());
    return NO_ERROR;
}

DWORD WINAPI WNetAddConnection2A(NETRESOURCEA* resource, const char*, const char*, DWORD) {
    provider.connections.push_back({resource->dwType, resource->lpLocalName, resource->lpRemoteName});
    return NO_ERROR;
}

DWORD WINAPI WNetCancelConnection2A(const char* name, DWORD, BOOL) {
    const auto named = [name](const Connection& c) { return c.local == name; };
    return std::erase_if(provider.connections, named) > 0 ? NO_ERROR : ERROR_NOT_CONNECTED;
}

namespace syslayer {
namespace {

class Network : public testing::Test {
    void SetUp() override {
        provider = {};
        provider.connections = {
            {RESOURCETYPE_PRINT, "LPT1", "\\\\srv\\printer"},
            {RESOURCETYPE_DISK, "W:", "\\\\srv\\" + std::string(2000, 'w')},
        };
        ASSERT_TRUE(AddNetConnectionW(RESOURCETYPE_DISK, L"X:", L"\\\\srv\\表", nullptr, nullptr));
    }
    void TearDown() override { EXPECT_EQ(provider.openEnumerations, 0); }
};

TEST_F(Network, DrivesAndUncPathsConvertWholeOrNotAtAll) {
    char text[MAX_PATH];
    DWORD length = 10;
    EXPECT_FALSE(DriveToUncPath("x:\\f", text, &length));
    EXPECT_EQ(length, 11u);
    EXPECT_TRUE(DriveToUncPath("x:\\f", text, &length));
    EXPECT_EQ(length, 10u);
    EXPECT_STREQ(text, "\\\\srv\\表\\f");
    EXPECT_FALSE(GetUncPath("X:\\f", 10, text));
    EXPECT_FALSE(GetUncPath("X:f", MAX_PATH, text));
    EXPECT_FALSE(GetUncPath("C:\\f", MAX_PATH, text));

    wchar_t wide[MAX_PATH];
    EXPECT_EQ(GetUncPathLenW(L"W:\\", MAX_PATH, wide), 2008u);
    EXPECT_TRUE(UncToDrivePathW(L"\\\\SRV\\表\\d\\f", MAX_PATH, wide));
    EXPECT_STREQ(wide, L"X:\\d\\f");
    EXPECT_FALSE(UncToDrivePath("\\\\srv\\表\\f", 4, text));
    EXPECT_EQ(UncToDrivePathLen("\\\\srv\\表\\f", 4, text), 4u);
    EXPECT_EQ(UncToDrivePathLen("\\\\srv\\printer\\f", MAX_PATH, text), 0u);
}

TEST_F(Network, ConnectionsAreFoundFromEitherEnd) {
    wchar_t text[MAX_PATH];
    ConnectionKind kind{};
    EXPECT_TRUE(QueryNetConnectionW(NetQuestion::RemoteNameOf, L"LPT1", text, &kind));
    EXPECT_EQ(kind, ConnectionKind::Printer);
    EXPECT_STREQ(text, L"\\\\srv\\printer");

    EXPECT_TRUE(CancelNetConnectionW(L"LPT1"));
    EXPECT_FALSE(CancelNetConnectionW(L"LPT1"));
    EXPECT_EQ(GetCapturedError(), DWORD{ERROR_NOT_CONNECTED});
    EXPECT_TRUE(QueryNetConnectionW(NetQuestion::RemoteNameOf, L"LPT1", text, &kind));
    EXPECT_EQ(kind, ConnectionKind::None);

    EXPECT_TRUE(IsNetworkPresent());
    provider.present = false;
    EXPECT_FALSE(IsNetworkPresent());
    EXPECT_TRUE(QueryNetConnectionW(NetQuestion::LocalNameOf, L"\\\\srv\\表", text, &(kind = {})));
    EXPECT_EQ(kind, ConnectionKind::None);
}

TEST_F(Network, SamePathSeesThroughDrivesAndCase) {
    EXPECT_TRUE(SamePath("x:\\d\\..\\F", "\\\\SRV\\表\\f"));
    EXPECT_FALSE(SamePathW(L"C:\\ア", L"C:\\ヂ"));
    EXPECT_EQ(GetPathKind("X:\\f", PathQuestion::Location), 1);
    EXPECT_EQ(GetPathKind("C:\\f", PathQuestion::Location), 2);
    EXPECT_EQ(GetPathKindW(L"C:f", PathQuestion::Rootedness), 1);
}

TEST_F(Network, WideEnumerationStaysInItsBufferAndLosesNothing) {
    constexpr char kGuard = '#';
    UniqueNetEnum enumeration;
    ASSERT_TRUE(OpenNetEnumW(RESOURCE_CONNECTED, RESOURCETYPE_ANY, 0, nullptr, enumeration.put()));
    std::wstring seen;
    for (DWORD size = 60, status = NO_ERROR; status == NO_ERROR || status == ERROR_MORE_DATA;) {
        std::vector<char> buffer(size + 1, kGuard);
        DWORD count = 9;
        status = EnumNetResourceW(enumeration.get(), &count, buffer.data(), &size);
        ASSERT_EQ(buffer.back(), kGuard);
        const auto* resources = reinterpret_cast<const NETRESOURCEW*>(buffer.data());
        for (DWORD i = 0; status == NO_ERROR && i < count; ++i) seen += resources[i].lpLocalName;
    }
    EXPECT_EQ(seen, L"LPT1W:X:");
}

}  // namespace
}  // namespace syslayer
