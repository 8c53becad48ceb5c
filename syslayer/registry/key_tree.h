// Copying and deleting whole registry trees. Neither is atomic: what was done before a failure stays.
#pragma once

#include "syslayer/result_codes.h"

namespace syslayer {

/// Deletes `subKey` with everything below it. SYS_S_NOTFOUND when it did not exist.
HRESULT DeleteRegKeyTree(HKEY root, const char* subKey);

/// Copies the values of one key. Values of the same name are overwritten; the target's others stay.
HRESULT CopyKeyValues(HKEY source, HKEY target);

/// CopyKeyValues for a key and all keys below it, which are created in the target as needed.
HRESULT CopyKeyTree(HKEY source, HKEY target);

}  // namespace syslayer
