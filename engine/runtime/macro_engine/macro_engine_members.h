// The member table of the MacroEngine object.
#pragma once

#include "engine/runtime/objects/member_table.h"

namespace engine::runtime {

extern const TypeDescription kMacroEngineType;

}  // namespace engine::runtime
