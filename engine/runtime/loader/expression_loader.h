// Emits the expressions of an image. Each is read for a place in its construct, and only the kinds that the
// code generator puts in such a place are let through.
#pragma once

#include <cstdint>

#include "engine/runtime/loader/image_reader.h"

namespace engine::runtime {

class ExpressionLoader {
public:
    enum class Place {
        Value,
        Argument,
        Target,
        Variable,   ///< A loop variable or an array to resize: a reference to a named variable.
        ArrayBase,  ///< What SubscriptRef applies to: a reference to any variable.
        ChainBase,  ///< A value, or MissingObject.
        CaseItem,
        Entry,  ///< A key and its value.
    };

    ExpressionLoader(ImageReader& in, compiler::CCompileContext& context) : in_(in), context_(context) {}

    void Load(Place place = Place::Value);
    /// For a call statement, whose record is that of its call under another opcode.
    void LoadCall(NodeKind kind);
    /// Emits `count` Name nodes.
    void LoadNames(std::uint32_t count);
    /// Takes the name of a variable, and makes its node without emitting it.
    compiler::VariableNode TakeVariable(const compiler::image::Instruction& instruction, Place place);

    bool inProcedure = false;
    std::uint32_t openWithCount = 0;

private:
    void LoadValues(std::uint32_t count);
    void LoadOperand(NodeKind kind, compiler::SourcePosition position);
    const NameNode* FindVariable(NodeKind kind, const CountedString* name);
    const NameEntry* TakeFoldedName(std::uint32_t (*hash)(const wchar_t*));
    compiler::ObjectDesignator LoadDesignator(std::int32_t stored);
    compiler::NodeRef<compiler::ArgumentListNode> LoadCallee(NodeKind kind,
                                                             const compiler::image::CallHead& head);
    void LoadArguments(compiler::NodeRef<compiler::ArgumentListNode> list);
    void LoadNativeCall(compiler::SourcePosition position);
    void LoadNamedObject(compiler::SourcePosition position);
    void LoadMemberChain(compiler::SourcePosition position);
    void LoadCounted(NodeKind kind, compiler::SourcePosition position);
    void LoadPoint(compiler::SourcePosition position);
    void LoadCellReference(compiler::SourcePosition position);
    void LoadReplaced(compiler::SourcePosition position);
    void LoadModuleConstant(compiler::SourcePosition position);
    void LoadBehindInstruction(NodeKind kind, compiler::SourcePosition position);

    ImageReader& in_;
    compiler::CCompileContext& context_;
};

}  // namespace engine::runtime
