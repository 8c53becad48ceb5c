// Creating outside objects, in this process or in a local server. The host has initialised COM. Every failure
// is raised as the engine error of its HRESULT.
#pragma once

#include "classlib/com_ptr.h"
#include "engine/values/record/value_record.h"

namespace engine::runtime {

classlib::ComPtr<IUnknown> CreateInstance(REFCLSID classId);
classlib::ComPtr<IUnknown> CreateInstance(const wchar_t* programmaticId);

/// Overwrites `result` with the engine value of a new automation object.
void CreateAutomationObject(const wchar_t* programmaticId, ValueRecord& result);

}  // namespace engine::runtime
