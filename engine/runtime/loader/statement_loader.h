// Emits the statements of an image, and fills in their offsets as the code generator does.
#pragma once

#include <cstdint>

#include "engine/runtime/loader/expression_loader.h"

namespace engine::runtime {

class StatementLoader {
public:
    StatementLoader(ImageReader& in, compiler::CCompileContext& context, ExpressionLoader& expressions)
        : in_(in), context_(context), expressions_(expressions) {}

    void LoadStatements(std::uint32_t count);

private:
    void LoadStatement();
    void LoadBody(compiler::NodeRef<compiler::BlockNode> node, std::uint32_t statementCount);
    void EmitLineMarker(std::uint32_t source);

    void LoadAssignment(NodeKind kind, compiler::SourcePosition position);
    void LoadLoop(NodeKind kind, compiler::SourcePosition position);
    void LoadConditionalLoop(NodeKind kind, compiler::SourcePosition position);
    void LoadFor(compiler::SourcePosition position);
    void LoadScan(compiler::SourcePosition position);
    void LoadWith(compiler::SourcePosition position);
    void LoadTry(compiler::SourcePosition position);
    void LoadExceptionClause();
    void LoadIf(compiler::SourcePosition position);
    void LoadIfBranch();
    void LoadSelect(compiler::SourcePosition position);
    void LoadCaseClause();
    void LoadRaise(compiler::SourcePosition position);
    void LoadJump(compiler::SourcePosition position);
    void LoadResize(compiler::SourcePosition position);
    void LoadResizeItem();

    ImageReader& in_;
    compiler::CCompileContext& context_;
    ExpressionLoader& expressions_;
};

}  // namespace engine::runtime
