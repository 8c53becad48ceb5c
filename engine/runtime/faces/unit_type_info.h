// A module as outside clients see it: a dispatch type with one function for each public procedure.
#pragma once

#include "classlib/com_ptr.h"
#include "engine/runtime/objects/type_info.h"

namespace engine::runtime {

class CDispatchModuleUnit;

/// It keeps the unit alive.
classlib::ComPtr<IEngineTypeInfo> MakeUnitTypeInfo(CDispatchModuleUnit& unit);

}  // namespace engine::runtime
