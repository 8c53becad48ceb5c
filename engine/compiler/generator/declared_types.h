// From the types of the syntax tree to the run time's descriptors. A descriptor made here lasts as long as
// the context; whoever keeps one in the unit copies it.
#pragma once

#include "engine/compiler/generator/generator_context.h"

namespace engine::compiler {

/// Gives the unit a record for each TYPE that it uses, directly or through the fields of another.
void GenerateTypes(GeneratorContext& context, const AstList<AstType>& types);

/// The descriptor of a declaration; null when it takes values of any type and is not BYREF.
const TypeDescriptor* MapDeclaredType(GeneratorContext& context, const CompileType& type,
                                      const AstList<AstDimension>& dimensions = {});

/// The same for a parameter. One declared with "()" takes an array of any shape, or an associative one.
const TypeDescriptor* MapParameterType(GeneratorContext& context, const AstItem& parameter);

}  // namespace engine::compiler
