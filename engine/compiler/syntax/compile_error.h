// How the scanner and the builders end a parse. The exception never leaves CParseContext::ParseSource.
#pragma once

#include "engine/compiler/syntax/ast_node.h"
#include "engine/values/errors/engine_error.h"

namespace engine::compiler {

struct CompileError {
    EngineError error;
    SourceOffset offset;
};

[[noreturn]] inline void FailAt(SourceOffset offset, EngineError error) {
    throw CompileError{error, offset};
}

}  // namespace engine::compiler
