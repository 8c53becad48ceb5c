// A TYPE as outside clients see it: a dispatch type with one variable for each field.
#pragma once

#include "classlib/com_ptr.h"
#include "engine/compiler/code/struct_type_record.h"
#include "engine/runtime/objects/type_info.h"

namespace engine::runtime {

classlib::ComPtr<IEngineTypeInfo> MakeStructureTypeInfo(StructTypeRecord& type);

}  // namespace engine::runtime
