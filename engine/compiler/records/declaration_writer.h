// Writes the public declarations of a parse as declaration records (record_format.h).
#pragma once

#include "engine/compiler/code/code_owner.h"
#include "engine/compiler/syntax/syntax_tree.h"
#include "engine/values/streams/mem_stream.h"

namespace engine::compiler {

void WriteDeclarations(const SyntaxTree& tree, CMemStream& stream);

/// Measures, then writes.
DeclarationRecords WriteDeclarationsBlock(const SyntaxTree& tree);

}  // namespace engine::compiler
