// What the types are called in messages and by macros that ask.
#pragma once

#include "engine/values/record/type_word.h"
#include "engine/values/text/string_layout.h"

namespace engine {

/// The engine's own name of a type, such as "integer(4)"; empty for the codes that have none.
const CountedString& TypeName(TypeCode code);

}  // namespace engine
