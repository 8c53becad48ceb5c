// Connections of drive letters and printer ports to network resources. The functions answer 1 or 0 and
// capture the error of a failure.
#pragma once

#include <functional>

#include "classlib/win32.h"

#include <winnetwk.h>

namespace syslayer {

BOOL IsNetworkPresent();

BOOL AddNetConnection(DWORD type, const char* localName, const char* remoteName, const char* password,
                      const char* userName);
BOOL AddNetConnectionW(DWORD type, const wchar_t* localName, const wchar_t* remoteName,
                       const wchar_t* password, const wchar_t* userName);
BOOL CancelNetConnection(const char* name);
BOOL CancelNetConnectionW(const wchar_t* name);

enum class NetQuestion { LocalNameOf = 1, RemoteNameOf = 2 };
enum class ConnectionKind { Drive = 0, Printer = 1, None = 2 };

/// Finds the other end of a connection and writes it into `text`, of MAX_PATH characters. A name that is
/// not connected, or a machine without a network, is a success of the kind None.
BOOL QueryNetConnection(NetQuestion question, const char* name, char* text, ConnectionKind* kind);
BOOL QueryNetConnectionW(NetQuestion question, const wchar_t* name, wchar_t* text, ConnectionKind* kind);

/// Shows `visit` the connected resources of `type` until it answers true: NO_ERROR then, else
/// ERROR_NO_MORE_ITEMS or the error that ended the search.
DWORD FindConnection(DWORD type, const std::function<bool(const NETRESOURCEA&)>& visit);

}  // namespace syslayer
