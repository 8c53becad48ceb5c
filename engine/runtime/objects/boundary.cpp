/*
 * Hands an engine error to an outside caller as an EXCEPINFO.
 */
#include "engine/runtime/objects/boundary.h"

#include "classlib/owners.h"

namespace engine::runtime {

HRESULT ErrorToExcepInfo(EXCEPINFO* info, const ErrorRecordLayout& error) noexcept {
    classlib::UniqueBstr description{info ? SysAllocString(error.message) : nullptr};
    // A null info and a failed allocation both end here, before info is touched.
    if (!description) return FailureCodeOf(error);
    *info = {};
    info->bstrDescription = description.release();
    info->bstrHelpFile = SysAllocString(error.helpFile);
    info->dwHelpContext = error.topicId;
    // The code never says success, even if the error's own is S_OK.
    info->scode = error.hresult != S_OK ? error.hresult : E_FAIL;
    return DISP_E_EXCEPTION;
}

}  // namespace engine::runtime
