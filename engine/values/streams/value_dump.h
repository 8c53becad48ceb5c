// Values as lines of debug output, for whoever watches with a debugger. Names and prefixes may be null.
#pragma once

#include <string>

#include "engine/values/record/value_record.h"

namespace engine {

struct AssocArrayValue;

/// One line for the value, indented by its level, and below it the entries of an associative array or what a
/// reference refers to.
std::string ValueDumpText(const ValueRecord* value, const char* name = nullptr, int level = 0,
                          const char* prefix = nullptr);

void DumpValue(const ValueRecord* value, const char* name = nullptr, int level = 0,
               const char* prefix = nullptr);
void DumpCountedString(const char* name, const CountedString* text);
void DumpAssocEntries(const AssocArrayValue* array, const char* name);
void DumpRefCount(IUnknown* object, const char* name);

}  // namespace engine
