// The layer answers in HRESULTs. Its own codes are positive: success with a remark, which SUCCEEDED
// accepts and only a caller that cares compares.
#pragma once

#include "classlib/win32.h"

namespace syslayer {

/// A key pair found the value or key only under its machine key.
inline constexpr HRESULT SYS_S_MACHINEKEY = 0x20000001;
/// An enumeration ran past its last item.
inline constexpr HRESULT SYS_S_NOMOREITEMS = 0x20000002;
/// The key or value to delete did not exist.
inline constexpr HRESULT SYS_S_NOTFOUND = 0x20000003;
/// The source key pair of a copy did not exist.
inline constexpr HRESULT SYS_S_NOSOURCE = 0x20000004;

/// The caller's buffer is too small.
inline constexpr HRESULT kMoreData = __HRESULT_FROM_WIN32(ERROR_MORE_DATA);

}  // namespace syslayer
