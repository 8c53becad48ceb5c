#include "engine/compiler/code/compile_context.h"

#include <algorithm>
#include <limits>

#include "engine/compiler/code/node_walk.h"
#include "engine/values/errors/fault_guard.h"
#include "engine/values/errors/raise.h"
#include "engine/values/pattern/like_operator.h"
#include "engine/values/text/arena_text.h"

namespace engine::compiler {
namespace {

constinit CCompileContext* currentContext = nullptr;
const RestoredAfterFault restoreCurrentContext(currentContext);

constexpr std::uint64_t OffsetBytes(std::uint32_t argumentCount) {
    return std::uint64_t{argumentCount} * sizeof(std::uint32_t);
}

std::uint16_t NarrowCount(std::size_t count) {
    if (count > std::numeric_limits<std::uint16_t>::max()) RaiseRuntimeError(EngineError::TooComplex);
    return static_cast<std::uint16_t>(count);
}

}  // namespace

CCompileContext::CCompileContext(CodeOwner& owner)
    : owner_(owner),
      storage_(owner.BindCompileContext()),
      current_(currentContext, this),
      currentModule_(RunningCode().module, &owner),
      position_(RunningCode().compilePosition, kNoCompilePosition),
      scope_(storage_.fragmentScope) {}

CCompileContext::~CCompileContext() {
    if (completed_) return;
    // The unit knows nothing of the nodes of a segment that was not handed to it.
    std::byte* segment = fragment_ ? fragment_ : storage_.code.At(0);
    if (LinkedNode* last = TakeLastLinkedNode(segment)) {
        ReleaseNodeObjects(last, *reinterpret_cast<Node*>(segment));
    }
    owner_.Reset();
}

CCompileContext* CCompileContext::Current() {
    return currentContext;
}

std::uint32_t CCompileContext::EmitNode(NodeKind kind, SourcePosition position, std::uint64_t size) {
    SetPosition(position);
    if (position >= static_cast<SourcePosition>(kNoSourceOffset)) RaiseRuntimeError(EngineError::TooComplex);
    const std::uint32_t offset = storage_.code.Append(size);
    new (storage_.code.At(offset))
        Node{NodeWord(kind, position < 0 ? kNoSourceOffset : static_cast<std::uint32_t>(position))};
    return offset;
}

NodeRef<ArgumentListNode> CCompileContext::EmitArgListNode(NodeKind kind, SourcePosition position,
                                                           std::uint32_t count) {
    const auto list = Emit<ArgumentListNode>(kind, position, OffsetBytes(count));
    list->count = NarrowCount(count);
    return list;
}

template <class Call>
NodeRef<ArgumentListNode> CCompileContext::BeginEmbeddedArguments(NodeRef<Call> call, std::uint32_t count) {
    call->arguments.word = NodeWord(NodeKind::ArgumentList, call->word.SourceOffset());
    call->arguments.count = NarrowCount(count);
    return call.Embedded(&Call::arguments);
}

NodeRef<ArgumentListNode> CCompileContext::EmitProcedureCallNode(SourcePosition position,
                                                                 const NameEntry* name, std::uint32_t count) {
    const auto call = Emit<ProcedureCallNode>(NodeKind::ProcedureCall, position, OffsetBytes(count));
    call->name = name;
    return BeginEmbeddedArguments(call, count);
}

NodeRef<ArgumentListNode> CCompileContext::EmitNativeCallNode(SourcePosition position, NativeMember member,
                                                              std::uint32_t count) {
    const auto call = Emit<NativeCallNode>(NodeKind::NativeCall, position, OffsetBytes(count));
    call->member = member;
    return BeginEmbeddedArguments(call, count);
}

void CCompileContext::EmitText(NodeKind kind, SourcePosition position, const CountedString* text) {
    const auto node = Emit<TextNode>(kind, position);
    node->text = ArenaCopyCountedText(UnitArena(), text);
}

void CCompileContext::EmitPattern(NodeKind kind, SourcePosition position, const CountedString& pattern) {
    const SourcePosition patternPosition = RunningCode().compilePosition;
    const auto node = EmitLinkedNode<PatternNode>(kind, position);
    SetPosition(patternPosition);
    const ValueAllocator allocator = Allocator();
    const bool isLike = kind == NodeKind::LikeConstant || kind == NodeKind::CaseLikeConstant;
    node->search =
        isLike ? CompileLikeConstant(allocator, pattern) : CompileMatchConstant(allocator, pattern);
}

NameEntry* CCompileContext::Intern(const NameKey& key) const {
    return InternName(storage_.names.pool, UnitArena(), key);
}

NameNode* CCompileContext::UseVariable(NameChainNode*& chain, const CountedString* name) const {
    return FindOrAddChainName(chain, storage_.names.pool, UnitArena(), name);
}

NameNode* CCompileContext::UseModuleVariable(const CountedString* name) const {
    const NameStorage& names = storage_.variableNames;
    return FindOrAddSortedName(storage_.variables, names.pool, names.arena, name);
}

void CCompileContext::DeclareVariable(NameChainNode*& chain, const CountedString* name,
                                      const TypeDescriptor* type) const {
    FindOrAddChainVariable(chain, storage_.names.pool, UnitArena(), name, type);
}

void CCompileContext::DeclareModuleVariable(const CountedString* name, const TypeDescriptor* type) const {
    const NameStorage& names = storage_.variableNames;
    FindOrAddSortedVariable(storage_.variables, names.pool, names.arena, name, type);
}

void CCompileContext::OpenScope() {
    procedureScope_ = {};
    scope_ = &procedureScope_;
}

NodeRef<BodyHeader> CCompileContext::BeginProcedureCode(SourcePosition position) {
    OpenScope();
    return Emit<BodyHeader>(NodeKind::ModuleBody, position);
}

NodeRef<ProcedureHeader> CCompileContext::EmitProcedureHeader(SourcePosition position,
                                                              const CountedString* name,
                                                              const TypeDescriptor* resultType,
                                                              std::uint32_t parameterCount,
                                                              std::span<const std::uint8_t> parameterFlags) {
    SetPosition(position);
    NameEntry* entry = InternNameText(storage_.names.pool, UnitArena(), name);
    procedureSlot_ = AddSlotName(*storage_.procedures, entry);
    if (!procedureSlot_) RaiseRuntimeError(EngineError::DuplicateFunction);

    OpenScope();
    const std::uint16_t paddedFlagBytes = NarrowCount(RoundUpToWord(parameterFlags.size()));
    const auto header = Emit<ProcedureHeader>(NodeKind::Procedure, position, paddedFlagBytes);
    header->name = entry;
    header->paddedFlagBytes = paddedFlagBytes;
    header->owner = &owner_;
    header->table = storage_.procedures;
    header->parameters = {NarrowCount(parameterCount), NarrowCount(parameterFlags.size())};
    if (resultType) {
        header->resultType =
            CopyTypeDescriptor(ArenaAlloc(UnitArena(), TypeDescriptorSize(resultType)), *resultType);
    }
    std::uint8_t* flags = ItemsBehind<std::uint8_t>(*header);
    std::fill(std::ranges::copy(parameterFlags, flags).out, flags + paddedFlagBytes, 0);
    return header;
}

void CCompileContext::EmitEndMarker(SourcePosition position) {
    const auto header = NodeAt<BodyHeader>(0);
    header->endMarker = header.Extent();
    Emit(NodeKind::LineMarker, position);
}

void CCompileContext::FinishProcedureHeader(NodeRef<BodyHeader> header) {
    header->variables = procedureScope_;
    if (const std::uint32_t count = ChainLength(procedureScope_.statics); count != 0) {
        header->staticValues = ArenaNewArray<ValueRecord>(UnitArena(), count + 1).data();
    }
    header->lastLinkedNode = TakeLastLinkedNode(storage_.code.At(0));
}

LinkedNode* CCompileContext::TakeLastLinkedNode(std::byte* segment) noexcept {
    const std::int32_t offset = std::exchange(lastLinkedOffset_, kNoLinkedNode);
    return offset == kNoLinkedNode ? nullptr : reinterpret_cast<LinkedNode*>(segment + offset);
}

BodyHeader& CCompileContext::CloseProcedure() {
    return CloseProcedureAt(storage_.procedures->chain);
}

BodyHeader& CCompileContext::CloseProcedureSorted() {
    const std::uint32_t offset = NodeAt<BodyHeader>(0)->word.SourceOffset();
    BodyHeader** link = &storage_.procedures->chain;
    while (*link && (*link)->word.SourceOffset() <= offset) link = &(*link)->next;
    return CloseProcedureAt(*link);
}

BodyHeader& CCompileContext::CloseProcedureAt(BodyHeader*& link) {
    FinishProcedureHeader(NodeAt<BodyHeader>(0));
    auto& header = *reinterpret_cast<BodyHeader*>(storage_.code.CloseCodeSegment());
    header.next = std::exchange(link, &header);
    scope_ = nullptr;

    if (header.IsProcedure()) {
        *std::exchange(procedureSlot_, nullptr) = &header;
        if (auto* slots = owner_.GetSpecialProcedureSlots()) slots->File(As<ProcedureHeader>(header));
    }
    return header;
}

const Node* CCompileContext::TakeCodeChunk() {
    fragment_ = storage_.code.TakeCodeChunk();
    return reinterpret_cast<const Node*>(fragment_);
}

void CCompileContext::TrimProcedureList() {
    if (storage_.procedures) storage_.procedures->Trim();
}

void CCompileContext::CompactCodeBuffer() {
    storage_.code.TakeCodeChunk();
    TrimProcedureList();
}

void CCompileContext::HandOverCode(const Node* code) {
    TrimArenaBlock(UnitArena());
    storage_.names.pool.Trim();
    CompactCodeBuffer();
    SetPosition(kNoCompilePosition);
    owner_.SetCode(code, TakeLastLinkedNode(fragment_));
    completed_ = true;
}

}  // namespace engine::compiler
