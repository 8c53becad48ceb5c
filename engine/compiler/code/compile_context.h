// The one way to put nodes into a unit; the code generator and the loader both write through it. A context
// lives for one compile or one load. It binds the unit, appends nodes to the open segment of the unit's code
// buffer, closes procedures, and at last hands the code over. If it ends before that, it leaves the unit
// empty.
#pragma once

#include <cassert>
#include <cstdint>
#include <new>

#include "classlib/scope_exit.h"
#include "engine/compiler/code/code_owner.h"
#include "engine/compiler/code/node_catalogue.h"
#include "engine/values/text/value_allocator.h"

namespace engine::compiler {

/// A node of the open segment. It finds the node anew on every use, so it stays good while the code moves. A
/// plain reference taken from it does not.
template <class Layout>
class NodeRef {
public:
    NodeRef(const CodeBuffer& code, std::uint32_t offset) : code_(&code), offset_(offset) {}

    Layout* operator->() const { return reinterpret_cast<Layout*>(code_->At(offset_)); }
    Layout& operator*() const { return *operator->(); }

    /// The distance from this node to where the next one will go.
    std::uint32_t Extent() const { return code_->SegmentSize() - offset_; }
    /// The construct is complete: records its end.
    void Close() const { (*this)->end = Extent(); }

    /// A node that is embedded in this one.
    template <class Part>
    NodeRef<Part> Embedded(Part Layout::*member) const {
        return {*code_, offset_ + static_cast<std::uint32_t>(BytesBetween(**this, (**this).*member))};
    }

private:
    const CodeBuffer* code_;
    std::uint32_t offset_;
};

/// Calls `emitArgument` once for each argument of the list, records where each starts, and closes the list.
template <class EmitArgument>
void EmitArguments(NodeRef<ArgumentListNode> list, EmitArgument&& emitArgument) {
    for (std::uint32_t index = 0; index < list->count; ++index) {
        ItemsBehind<std::uint32_t>(*list)[index] = list.Extent();
        emitArgument();
    }
    list.Close();
}

/// A character offset in the source text, or kNoCompilePosition.
using SourcePosition = std::int32_t;

class CCompileContext {
public:
    explicit CCompileContext(CodeOwner& owner);
    CCompileContext(const CCompileContext&) = delete;
    CCompileContext& operator=(const CCompileContext&) = delete;
    ~CCompileContext();

    /// The context of the innermost compile or load; null outside one.
    static CCompileContext* Current();

    CodeOwner& Owner() const { return owner_; }
    const UnitStorage& Storage() const { return storage_; }
    Arena& UnitArena() const { return storage_.names.arena; }
    /// For values that lie in the unit's arena and own nothing.
    ValueAllocator Allocator() const { return ValueAllocator(UnitArena()); }

    /// The place that an error is given from now on. Emitting a node sets it too.
    static void SetPosition(SourcePosition position) { RunningCode().compilePosition = position; }

    // Nodes. A position that does not fit a node word is an error: the source is too complex.

    /// Appends `size` bytes that start with the node word, and returns their offset.
    std::uint32_t EmitNode(NodeKind kind, SourcePosition position, std::uint64_t size);

    /// Appends a node with its words at their defaults, and room for `trailingBytes` behind it.
    template <class Layout = Node>
    NodeRef<Layout> Emit(NodeKind kind, SourcePosition position, std::uint64_t trailingBytes = 0) {
        assert(FixedSizeOf(kind) == sizeof(Layout));
        const NodeRef<Layout> node = NodeAt<Layout>(EmitNode(kind, position, sizeof(Layout) + trailingBytes));
        const NodeWord word = node->word;
        (new (&*node) Layout{})->word = word;
        return node;
    }

    /// Appends a node and chains it, so that what it is then given is released with the code.
    template <class Layout>
    NodeRef<Layout> EmitLinkedNode(NodeKind kind, SourcePosition position) {
        const auto offset = static_cast<std::int32_t>(storage_.code.SegmentSize());
        const NodeRef<Layout> node = Emit<Layout>(kind, position);
        node->back = std::exchange(lastLinkedOffset_, offset) - offset;
        return node;
    }

    template <class Layout>
    NodeRef<Layout> NodeAt(std::uint32_t offset) const {
        return {storage_.code, offset};
    }

    // Each of these three returns the list that EmitArguments completes.
    /// An ArgumentList, or a call that has its layout.
    NodeRef<ArgumentListNode> EmitArgListNode(NodeKind kind, SourcePosition position, std::uint32_t count);
    NodeRef<ArgumentListNode> EmitProcedureCallNode(SourcePosition position, const NameEntry* name,
                                                    std::uint32_t count);
    NodeRef<ArgumentListNode> EmitNativeCallNode(SourcePosition position, NativeMember member,
                                                 std::uint32_t count);

    /// A Name or a TextKey with a copy of the text.
    void EmitText(NodeKind kind, SourcePosition position, const CountedString* text);
    /// One of the four kinds with a constant pattern, which is compiled under the options in force. A
    /// faulty pattern is reported at the position that was set before the call.
    void EmitPattern(NodeKind kind, SourcePosition position, const CountedString& pattern);

    // Names.

    NameEntry* Intern(const NameKey& key) const;
    /// The variables of the open procedure, or of a nested fragment. Null when the code can have none.
    VariableScope* Scope() const { return scope_; }
    // A variable that is used is added, untyped, when it is missing. One that is declared again must agree.
    NameNode* UseVariable(NameChainNode*& chain, const CountedString* name) const;
    NameNode* UseModuleVariable(const CountedString* name) const;
    void DeclareVariable(NameChainNode*& chain, const CountedString* name, const TypeDescriptor* type) const;
    void DeclareModuleVariable(const CountedString* name, const TypeDescriptor* type) const;

    // Procedures. A header opens a segment, and closing it puts it on the unit's chain.

    NodeRef<BodyHeader> BeginProcedureCode(SourcePosition position);
    /// Also enters the name into the procedure table, where it must be new, and copies the result type.
    NodeRef<ProcedureHeader> EmitProcedureHeader(SourcePosition position, const CountedString* name,
                                                 const TypeDescriptor* resultType,
                                                 std::uint32_t parameterCount,
                                                 std::span<const std::uint8_t> parameterFlags);
    /// The LineMarker that ends the open procedure.
    void EmitEndMarker(SourcePosition position);

    /// At the front of the chain.
    BodyHeader& CloseProcedure();
    /// In front of the first header that stands later in the source.
    BodyHeader& CloseProcedureSorted();
    /// In front of the header that `link`, a link of the chain, points at.
    BodyHeader& CloseProcedureAt(BodyHeader*& link);

    /// Closes the one segment of a fragment, and returns its expression.
    const Node* TakeCodeChunk();

    /// Gives up the room kept for growth, and completes the unit.
    void HandOverCode(const Node* code);

private:
    static constexpr std::int32_t kNoLinkedNode = -1;

    template <class Call>
    NodeRef<ArgumentListNode> BeginEmbeddedArguments(NodeRef<Call> call, std::uint32_t count);
    void OpenScope();
    void FinishProcedureHeader(NodeRef<BodyHeader> header);
    LinkedNode* TakeLastLinkedNode(std::byte* segment) noexcept;
    void CompactCodeBuffer();
    void TrimProcedureList();

    CodeOwner& owner_;
    const UnitStorage storage_;
    classlib::ScopedValue<CCompileContext*> current_;
    classlib::ScopedValue<CodeModule*> currentModule_;
    classlib::ScopedValue<SourcePosition> position_;

    VariableScope procedureScope_{};
    VariableScope* scope_;
    BodyHeader** procedureSlot_ = nullptr;  ///< The open procedure's place in the procedure table.
    std::int32_t lastLinkedOffset_ = kNoLinkedNode;
    std::byte* fragment_ = nullptr;  ///< The segment of a fragment, once it is closed.
    bool completed_ = false;
};

}  // namespace engine::compiler
