// The stream into which an image is written, with the part of the writer that turns nodes into records.
#pragma once

#include <cstdint>

#include "engine/compiler/image/image_format.h"
#include "engine/values/streams/mem_stream.h"

namespace engine::compiler::image {

class CodeWriter : public CMemStream {
public:
    /// Writes an expression or a case item with all its operands, and returns its end.
    const Node* WriteExpression(const Node* node);
    /// Writes the statements of a body, and returns how many records they made.
    std::uint32_t WriteStatements(const Node* first, const Node* end);

    /// Writes a head and then calls `writeContents`, which may fill in more of the head; the length, if it
    /// has one, is filled in here.
    template <class Head, class WriteContents>
    void WriteRecord(Head head, WriteContents&& writeContents) {
        const std::uint32_t start = Position();
        Reserve(sizeof head);
        writeContents(head);
        if constexpr (HasLength<Head>) head.length = Position() - start;
        Patch(start, head);
    }

    static Instruction InstructionOf(const Node& node) {
        return {OpcodeOf(node.word.Kind()), node.word.SourceOffset()};
    }

private:
    bool WriteStructTypeRef(const TypeDescriptor& descriptor) override;

    const Node* WriteExpressions(const Node* node, std::uint32_t count);
    const Node* WriteOperand(const Node& node);
    const Node* WriteCall(const Node& call, std::uint32_t opcode);
    std::int32_t WriteDesignator(const ObjectDesignator& object, const Node*& operand);
    const Node* WriteNativeCall(const NativeCallNode& call);
    const Node* WriteNamedObject(const NamedObjectNode& node);
    const Node* WriteMemberChain(const MemberChainNode& chain);
    void WriteNames(std::span<const TextNode> names);
    const Node* WriteCounted(const CountedNode& node, std::uint32_t operandCount);
    const Node* WriteCellReference(const CellReferenceNode& cell);
    const Node* WriteReplaced(const ReplacedNode& node);
    void WritePattern(const PatternNode& node);

    const Node* WriteStatement(const Node& node);
    std::uint32_t WriteExpressionsUpTo(const Node* node, const Node* end);
    void WriteLoop(const SpanNode& loop, const Node* operands, std::uint32_t operandCount);
    void WriteFor(const BlockNode& loop);
    void WriteScan(const BlockNode& scan);
    void WriteWith(const SpanNode& with);
    void WriteTry(const TryNode& block);
    void WriteIf(const ChoiceNode& choice);
    void WriteSelect(const ChoiceNode& select);
    const Node* WriteResizeItem(const ResizeItemNode& item);
};

}  // namespace engine::compiler::image
