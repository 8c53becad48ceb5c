#include "engine/compiler/image/code_writer.h"

#include "engine/compiler/code/extensions.h"
#include "engine/compiler/code/node_walk.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/pattern/like_search.h"

namespace engine::compiler::image {

bool CodeWriter::WriteStructTypeRef(const TypeDescriptor& descriptor) {
    PutStructTypeRef(descriptor);
    return true;
}

// Expressions.

const Node* CodeWriter::WriteExpression(const Node* node) {
    return WriteExpressions(node, 1);
}

const Node* CodeWriter::WriteExpressions(const Node* node, std::uint32_t count) {
    CheckStackLimit();
    // An operator's record is nothing but its instruction, so chains of them need no recursion.
    for (; count != 0; --count) {
        const NodeKind kind = node->word.Kind();
        const std::uint32_t operands = OperatorArity(kind);
        if (operands == 0) {
            node = WriteOperand(*node);
        } else {
            Put(InstructionOf(*node));
            node = NodeAtOffset(*node, FixedSizeOf(kind));
            count += operands;
        }
    }
    return node;
}

const Node* CodeWriter::WriteOperand(const Node& node) {
    const Instruction instruction = InstructionOf(node);
    const NodeKind kind = node.word.Kind();
    const Node* behind = NodeAtOffset(node, FixedSizeOf(kind));
    switch (ShapeOf(kind)) {
        using enum NodeShape;
        case Bare: Put(instruction); return behind;
        case Variable:
            Put(instruction);
            PutCountedString(As<VariableNode>(node).variable->name->spelling);
            return behind;
        case ProcedureCall:
        case ValueCall:
        case MemberCall:
        case ComputedMemberCall:
        case DefaultCall: return WriteCall(node, instruction.opcode);
        case NativeCall: return WriteNativeCall(As<NativeCallNode>(node));
        case NamedObject: return WriteNamedObject(As<NamedObjectNode>(node));
        case MemberChain: return WriteMemberChain(As<MemberChainNode>(node));
        case Subscript: return WriteCounted(As<CountedNode>(node), As<CountedNode>(node).count + 1);
        case AssocConstructor: return WriteCounted(As<CountedNode>(node), As<CountedNode>(node).count);
        case Key:
            Put(instruction);
            if (kind == NodeKind::TextKey) {
                PutCountedString(As<TextNode>(node).text);
            } else {
                Put(As<IntegerNode>(node).value);
            }
            return WriteExpression(behind);
        case Constant:
            Put(instruction);
            WriteItem(As<ConstantNode>(node).value);
            return behind;
        case Point:
            Put(WordHead{instruction, As<PointNode>(node).flags});
            return WriteExpressions(behind, As<PointNode>(node).OperandCount());
        case CellReference: return WriteCellReference(As<CellReferenceNode>(node));
        case Replaced: return WriteReplaced(As<ReplacedNode>(node));
        case ModuleConstant: Put(WordHead{instruction, As<ModuleConstantNode>(node).index}); return behind;
        case Convert:
            Put(instruction);
            WriteTypeDescriptor(As<ConvertNode>(node).type);
            return WriteExpression(behind);
        case SkippablePair: Put(instruction); return WriteExpressions(behind, 2);
        case PatternTest: WritePattern(As<PatternNode>(node)); return WriteExpression(behind);
        case CasePattern: WritePattern(As<PatternNode>(node)); return behind;
        default: RaiseRuntimeError(EngineError::Internal);
    }
}

/// Writes the name or the expression of the object, and returns what stands for it in the head.
std::int32_t CodeWriter::WriteDesignator(const ObjectDesignator& object, const Node*& operand) {
    if (object.code == DesignatorCode::With) return static_cast<std::int32_t>(object.withDepth);
    if (object.code == DesignatorCode::Expression) operand = WriteExpression(operand);
    if (HasName(object.code)) PutCountedString(object.name->folded);
    return kStoredDesignators[static_cast<std::size_t>(object.code)];
}

const Node* CodeWriter::WriteCall(const Node& call, std::uint32_t opcode) {
    const ArgumentListNode& arguments = *ArgumentListOf(call);
    const NodeKind kind = call.word.Kind();
    WriteRecord(CallHead{{opcode, call.word.SourceOffset()}, kNoDesignator, arguments.count},
                [&](CallHead& head) {
                    const Node* operand = NodeAtOffset(call, FixedSizeOf(kind));
                    switch (ShapeOf(kind)) {
                        case NodeShape::ProcedureCall:
                            PutCountedString(As<ProcedureCallNode>(call).name->folded);
                            break;
                        case NodeShape::ValueCall: WriteExpression(arguments.FirstOperand()); break;
                        case NodeShape::MemberCall:
                            head.designator = WriteDesignator(As<MemberCallNode>(call).object, operand);
                            PutCountedString(As<MemberCallNode>(call).member->folded);
                            break;
                        case NodeShape::ComputedMemberCall:
                            head.designator = WriteDesignator(As<ObjectCallNode>(call).object, operand);
                            WriteExpression(operand);
                            break;
                        default: break;
                    }
                    for (std::uint32_t index = 0; index < arguments.count; ++index)
                        WriteExpression(arguments.Argument(index));
                });
    return arguments.End();
}

const Node* CodeWriter::WriteNativeCall(const NativeCallNode& call) {
    const auto resolver = GetNativeMemberResolver();
    if (!resolver) RaiseRuntimeError(EngineError::CannotExecute);
    std::uint32_t stableId = 0;
    RaiseIfFailed(resolver->GetStableId(&call.member, &stableId));

    const ArgumentListNode& arguments = call.arguments;
    WriteRecord(NativeCallHead{InstructionOf(call), arguments.count, 0, stableId},
                [&](NativeCallHead&) { WriteExpressions(arguments.FirstOperand(), arguments.count); });
    return arguments.End();
}

const Node* CodeWriter::WriteNamedObject(const NamedObjectNode& node) {
    const Node* next = Behind(node);
    WriteRecord(WordHead{InstructionOf(node), 0},
                [&](WordHead& head) { head.word = WriteDesignator(node.object, next); });
    return next;
}

const Node* CodeWriter::WriteMemberChain(const MemberChainNode& chain) {
    WriteRecord(CountedHead{InstructionOf(chain), chain.count}, [&](CountedHead&) {
        WriteExpression(Behind(chain));
        WriteNames(chain.Names());
    });
    return chain.End();
}

void CodeWriter::WriteNames(std::span<const TextNode> names) {
    for (const TextNode& name : names) {
        Put(name.word.SourceOffset());
        PutCountedString(name.text);
    }
}

const Node* CodeWriter::WriteCounted(const CountedNode& node, std::uint32_t operandCount) {
    const Node* end = nullptr;
    WriteRecord(CountedHead{InstructionOf(node), node.count},
                [&](CountedHead&) { end = WriteExpressions(Behind(node), operandCount); });
    return end;
}

const Node* CodeWriter::WriteCellReference(const CellReferenceNode& cell) {
    Put(CellReferenceHead{InstructionOf(cell), cell.flags, cell.column, cell.row});
    for (const CountedString* text : cell.texts) {
        if (text) PutCountedString(text);
    }
    return Behind(cell);
}

const Node* CodeWriter::WriteReplaced(const ReplacedNode& node) {
    if (const std::uint32_t size = node.object->GetRecordSize(); size != 0) {
        if (std::uint8_t* record = Reserve(size)) node.object->WriteRecord(record, node.word.SourceOffset());
    } else if (const Node* substitute = node.object->GetSubstitute()) {
        WriteExpression(substitute);
    } else {
        RaiseRuntimeError(EngineError::CannotExecute);
    }
    return node.End();
}

void CodeWriter::WritePattern(const PatternNode& node) {
    const std::wstring_view pattern = node.search ? node.search->GetPatternText() : L"";
    Put(InstructionOf(node));
    Put<std::uint32_t>(pattern.size() + 1);
    PutBytes(pattern.data(), pattern.size() * sizeof(wchar_t));
    Put(L'\0');
}

// Statements.

std::uint32_t CodeWriter::WriteStatements(const Node* first, const Node* end) {
    CheckStackLimit();
    std::uint32_t count = 0;
    for (const Node* node = first; node != end; node = WriteStatement(*node)) ++count;
    return count;
}

std::uint32_t CodeWriter::WriteExpressionsUpTo(const Node* node, const Node* end) {
    std::uint32_t count = 0;
    for (; node != end; node = WriteExpression(node)) ++count;
    return count;
}

const Node* CodeWriter::WriteStatement(const Node& node) {
    const Instruction instruction = InstructionOf(node);
    const NodeShape shape = ShapeOf(node.word.Kind());
    switch (shape) {
        case NodeShape::Marker: Put(instruction); return Behind(node);
        case NodeShape::CallStatement: return WriteCall(*Behind(node), instruction.opcode);
        case NodeShape::Jump:
            Put(WordHead{instruction, kStoredJumpCodes[static_cast<std::size_t>(As<JumpNode>(node).code)]});
            return Behind(As<JumpNode>(node));
        default: break;
    }

    const auto& span = As<SpanNode>(node);
    switch (shape) {
        using enum NodeShape;
        case Assignment:
            WriteRecord(CountedHead{instruction}, [&](CountedHead& head) {
                head.count = WriteExpressionsUpTo(WriteExpression(Behind(span)), span.End());
            });
            break;
        case Loop: WriteLoop(span, Behind(span), 0); break;
        case ConditionalLoop: WriteLoop(span, Behind(As<BlockNode>(node)), 1); break;
        case ForEach: WriteLoop(span, Behind(span), 2); break;
        case For: WriteFor(As<BlockNode>(node)); break;
        case Scan: WriteScan(As<BlockNode>(node)); break;
        // The marker of the END line travels in the head of these two, and is stepped over.
        case With: WriteWith(span); return Behind(*span.End());
        case Try: WriteTry(As<TryNode>(node)); return Behind(*span.End());
        case If: WriteIf(As<ChoiceNode>(node)); break;
        case Select: WriteSelect(As<ChoiceNode>(node)); break;
        case Raise:
            WriteRecord(RaiseHead{instruction},
                        [&](RaiseHead&) { WriteExpressionsUpTo(Behind(span), span.End()); });
            break;
        case Resize:
            WriteRecord(CountedHead{instruction}, [&](CountedHead& head) {
                for (const Node* item = Behind(span); item != span.End(); ++head.count) {
                    item = WriteResizeItem(As<ResizeItemNode>(*item));
                }
            });
            break;
        default: RaiseRuntimeError(EngineError::Internal);
    }
    return span.End();
}

void CodeWriter::WriteLoop(const SpanNode& loop, const Node* operands, std::uint32_t operandCount) {
    WriteRecord(CountedHead{InstructionOf(loop)}, [&](CountedHead& head) {
        head.count = WriteStatements(WriteExpressions(operands, operandCount), loop.End());
    });
}

void CodeWriter::WriteFor(const BlockNode& loop) {
    constexpr std::uint32_t kOperandsWithStep = 4;
    WriteRecord(ForHead{InstructionOf(loop)}, [&](ForHead& head) {
        head.hasStep = WriteExpressionsUpTo(Behind(loop), loop.Body()) == kOperandsWithStep;
        head.statementCount = WriteStatements(loop.Body(), loop.End());
    });
}

void CodeWriter::WriteScan(const BlockNode& scan) {
    WriteRecord(ScanHead{InstructionOf(scan)}, [&](ScanHead& head) {
        head.hasCollection = WriteExpressionsUpTo(Behind(scan), scan.Body());
        head.statementCount = WriteStatements(scan.Body(), scan.End());
    });
}

void CodeWriter::WriteWith(const SpanNode& with) {
    WriteRecord(WithHead{InstructionOf(with)}, [&](WithHead& head) {
        head.statementCount = WriteStatements(WriteExpression(Behind(with)), with.End());
        head.endSource = with.End()->word.SourceOffset();
    });
}

void CodeWriter::WriteTry(const TryNode& block) {
    WriteRecord(TryHead{InstructionOf(block)}, [&](TryHead& head) {
        head.statementCount = WriteStatements(Behind(block), block.ProtectedEnd());
        if (block.HasHandlers()) head.exceptionSource = block.ProtectedEnd()->word.SourceOffset();
        head.endSource = block.End()->word.SourceOffset();

        for (const Node* node = block.FirstClause(); node != block.End(); ++head.clauseCount) {
            const auto& clause = As<ExceptionClauseNode>(*node);
            WriteRecord(ExceptionClauseHead{InstructionOf(clause), clause.count}, [&](auto& clauseHead) {
                WriteNames(clause.Categories());
                clauseHead.statementCount = WriteStatements(clause.Body(), clause.End());
            });
            node = clause.End();
        }
    });
}

void CodeWriter::WriteIf(const ChoiceNode& choice) {
    WriteRecord(IfHead{InstructionOf(choice)}, [&](IfHead& head) {
        std::uint32_t branchCount = 0;
        for (const Node* node = Behind(choice); node != choice.Else(); ++branchCount) {
            const auto& branch = As<SpanNode>(*node);
            WriteRecord(BranchHead{branch.word.SourceOffset()}, [&](BranchHead& branchHead) {
                branchHead.statementCount = WriteStatements(WriteExpression(Behind(branch)), branch.End());
            });
            node = branch.End();
        }
        head.elseIfCount = branchCount - 1;
        head.elseStatementCount = WriteStatements(choice.Else(), choice.End());
    });
}

void CodeWriter::WriteSelect(const ChoiceNode& select) {
    WriteRecord(SelectHead{InstructionOf(select)}, [&](SelectHead& head) {
        for (const Node* node = WriteExpression(Behind(select)); node != select.Else(); ++head.clauseCount) {
            const auto& clause = As<BlockNode>(*node);
            WriteRecord(CaseHead{clause.word.SourceOffset()}, [&](CaseHead& caseHead) {
                caseHead.itemCount = WriteExpressionsUpTo(Behind(clause), clause.Body());
                caseHead.statementCount = WriteStatements(clause.Body(), clause.End());
            });
            node = clause.End();
        }
        if (select.Else() == select.End()) return;
        head.elseSource = select.Else()->word.SourceOffset();
        head.elseStatementCount = WriteStatements(Behind(*select.Else()), select.End());
    });
}

const Node* CodeWriter::WriteResizeItem(const ResizeItemNode& item) {
    Put(ResizeItemHead{item.dimensionCount, InstructionOf(item.array)});
    PutCountedString(item.array.variable->name->spelling);
    const Node* node = Behind(item);
    for (std::uint32_t dimension = 0; dimension < item.dimensionCount; ++dimension) {
        if (node->word.Kind() == NodeKind::DefaultLowerBound) {
            const auto& lower = As<IntegerNode>(*node);
            Put(LowerBoundHead{LowerBoundHead::kDefault, lower.value});
            node = WriteExpression(Behind(lower));
        } else {
            Put(LowerBoundHead{LowerBoundHead::kExpression, 0});
            node = WriteExpressions(Behind(*node), 2);
        }
    }
    return node;
}

}  // namespace engine::compiler::image
