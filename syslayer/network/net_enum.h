// Enumerations of network resources. Failures are captured.
#pragma once

#include "classlib/owners.h"

#include <winnetwk.h>

namespace syslayer {

/// 1 for a network call's NO_ERROR; any other status is captured and gives 0.
BOOL CheckedNetStatus(DWORD status);

BOOL OpenNetEnum(DWORD scope, DWORD type, DWORD usage, NETRESOURCEA* resource, HANDLE* enumeration);
BOOL OpenNetEnumW(DWORD scope, DWORD type, DWORD usage, const NETRESOURCEW* resource, HANDLE* enumeration);

/// Fills `buffer` with records and, behind them, their texts; answers the system's status. With
/// ERROR_MORE_DATA, `*size` becomes a size that holds the next resource.
DWORD EnumNetResource(HANDLE enumeration, DWORD* count, void* buffer, DWORD* size);
DWORD EnumNetResourceW(HANDLE enumeration, DWORD* count, void* buffer, DWORD* size);

/// Always answers 0.
DWORD CloseNetEnum(HANDLE enumeration);
using UniqueNetEnum = classlib::Unique<HANDLE, CloseNetEnum>;

}  // namespace syslayer
