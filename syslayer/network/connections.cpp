#include "syslayer/network/connections.h"

#include <algorithm>
#include <span>

#include "syslayer/files/captured_error.h"
#include "syslayer/files/scratch_text.h"
#include "syslayer/network/net_enum.h"
#include "syslayer/text/code_page.h"

namespace syslayer {
namespace {

constexpr DWORD kFirstBufferSize = 1600;
constexpr DWORD kAsManyAsFit = 0xFFFFFFFF;

bool MeansNotConnected(DWORD status) {
    return status == ERROR_NO_NETWORK || status == ERROR_NOT_CONNECTED || status == ERROR_NO_MORE_ITEMS;
}

BOOL AnswerWithoutConnection(DWORD status, ConnectionKind* kind) {
    if (!MeansNotConnected(status)) return FailWith(status);
    *kind = ConnectionKind::None;
    return TRUE;
}

ConnectionKind KindOf(const NETRESOURCEA& resource) {
    if (resource.lpLocalName[1] == ':') return ConnectionKind::Drive;
    return resource.dwType == RESOURCETYPE_PRINT ? ConnectionKind::Printer : ConnectionKind::None;
}

}  // namespace

DWORD FindConnection(DWORD type, const std::function<bool(const NETRESOURCEA&)>& visit) {
    UniqueNetEnum enumeration;
    if (!OpenNetEnum(RESOURCE_CONNECTED, type, 0, nullptr, enumeration.put())) return GetCapturedError();
    for (DWORD capacity = kFirstBufferSize;;) {
        const ScratchBuffer buffer{AcquireScratchBuffer(capacity)};
        if (!buffer) return ERROR_NOT_ENOUGH_MEMORY;
        DWORD count = kAsManyAsFit;
        DWORD size = capacity;
        const DWORD status = WNetEnumResourceA(enumeration.get(), &count, buffer.get(), &size);
        if (status == ERROR_MORE_DATA && size > capacity) {
            capacity = size;
            continue;
        }
        if (status != NO_ERROR) return status;
        if (count == 0) return ERROR_NO_MORE_ITEMS;
        const std::span resources{reinterpret_cast<const NETRESOURCEA*>(buffer.get()), count};
        if (std::ranges::any_of(resources, std::cref(visit))) return NO_ERROR;
    }
}

BOOL IsNetworkPresent() {
    UniqueNetEnum enumeration;
    return OpenNetEnum(RESOURCE_CONNECTED, RESOURCETYPE_ANY, 0, nullptr, enumeration.put());
}

BOOL AddNetConnection(DWORD type, const char* localName, const char* remoteName, const char* password,
                      const char* userName) {
    NETRESOURCEA resource{};
    resource.dwType = type;
    resource.lpLocalName = const_cast<char*>(localName);
    resource.lpRemoteName = const_cast<char*>(remoteName);
    return CheckedNetStatus(WNetAddConnection2A(&resource, password, userName, 0));
}

BOOL AddNetConnectionW(DWORD type, const wchar_t* localName, const wchar_t* remoteName,
                       const wchar_t* password, const wchar_t* userName) {
    return WithAnsi(FALSE, std::bind_front(AddNetConnection, type), localName, remoteName, password,
                    userName);
}

BOOL CancelNetConnection(const char* name) {
    return CheckedNetStatus(WNetCancelConnection2A(name, 0, FALSE));
}

BOOL CancelNetConnectionW(const wchar_t* name) {
    return WithAnsi(FALSE, CancelNetConnection, name);
}

BOOL QueryNetConnection(NetQuestion question, const char* name, char* text, ConnectionKind* kind) {
    const bool wantsRemote = question == NetQuestion::RemoteNameOf;
    char connectedName[MAX_PATH];
    if (wantsRemote) {
        DWORD size = sizeof connectedName;
        if (const DWORD status = WNetGetConnectionA(name, connectedName, &size))
            return AnswerWithoutConnection(status, kind);
    }
    const char* remoteName = wantsRemote ? connectedName : name;

    bool delivered = false;
    const DWORD status = FindConnection(RESOURCETYPE_ANY, [&](const NETRESOURCEA& resource) {
        if (!resource.lpLocalName || !*resource.lpLocalName || !resource.lpRemoteName) return false;
        if (!EqualsIgnoringCase(resource.lpRemoteName, remoteName)) return false;
        *kind = KindOf(resource);
        const char* answer = wantsRemote ? remoteName : resource.lpLocalName;
        delivered = *kind != ConnectionKind::None && DeliverText<char>(answer, text, MAX_PATH) < MAX_PATH;
        return true;
    });
    return status == NO_ERROR ? delivered : AnswerWithoutConnection(status, kind);
}

BOOL QueryNetConnectionW(NetQuestion question, const wchar_t* name, wchar_t* text, ConnectionKind* kind) {
    char narrow[MAX_PATH];
    const auto query = [&](const char* narrowName) {
        return QueryNetConnection(question, narrowName, narrow, kind);
    };
    return WithAnsi(FALSE, query, name) &&
           (*kind == ConnectionKind::None || AnsiToWideBuffer(narrow, text, MAX_PATH));
}

}  // namespace syslayer
