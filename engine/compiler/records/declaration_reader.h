// Reads declaration records (record_format.h) into a parse that is under way. What is read takes the scope of
// the INCLUDE, not the one it was written with.
//
// Records that make no sense, or that clash with what the parse has already, set the parse's compile error
// and give false. Data that ends too early is bad format, and thrown.
#pragma once

#include <cstdint>
#include <span>

#include "engine/compiler/parser/parse_context.h"
#include "engine/values/streams/mem_stream.h"

namespace engine::compiler {

bool ReadDeclarations(CParseContext& context, CMemStream& stream);

bool ReadDeclarationBlock(CParseContext& context, std::span<const std::uint8_t> records);

/// The records of a block in its stored form, which starts with their length.
std::span<const std::uint8_t> RecordsOfBlock(const void* block);

}  // namespace engine::compiler
