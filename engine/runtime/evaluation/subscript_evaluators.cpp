#include "engine/runtime/evaluation/subscript_evaluators.h"

#include <vector>

#include "engine/compiler/code/node_walk.h"
#include "engine/values/assignment/assignment.h"
#include "engine/values/assignment/element_lookup.h"
#include "engine/values/assignment/settling.h"
#include "engine/values/assignment/subscripts.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/errors/raise.h"

namespace engine::runtime {

using namespace compiler;

namespace {

/// Does now whatever could run code later, while the container is being searched. Only a collection object,
/// or what may turn out to be one, takes objects for subscripts as they are.
void SettleSubscript(ValueRecord& subscript, const ValueRecord& container) {
    ResolveAndOwnValue(subscript, container.type.IsIndirect() ? kDeferredMask : kIndirectMask);
}

void EvaluateSubscripts(const Node*& cursor, std::span<ValueRecord> subscripts,
                        const ValueRecord& container) {
    for (ValueRecord& subscript : subscripts) {
        const Node& operand = *cursor;
        EvaluateOperand(cursor, subscript);
        if (subscript.Is(TypeCode::Int32)) continue;
        MarkRunning(operand);
        SettleSubscript(subscript, container);
    }
}

/// Room for the subscripts of one node. Only an unusual number of them takes heap memory.
class SubscriptValues {
public:
    explicit SubscriptValues(std::uint32_t count) {
        if (count > kInlineCount) onHeap_.resize(count);
        values_ = {count > kInlineCount ? onHeap_.data() : inline_, count};
    }
    SubscriptValues(const SubscriptValues&) = delete;
    SubscriptValues& operator=(const SubscriptValues&) = delete;
    ~SubscriptValues() {
        for (ValueRecord& value : values_) ReleaseValueIfOwned(value);
    }

    std::span<ValueRecord> Values() const { return values_; }

private:
    static constexpr std::uint32_t kInlineCount = 3;

    ValueRecord inline_[kInlineCount];
    std::vector<ValueRecord> onHeap_;
    std::span<ValueRecord> values_;
};

/// Evaluates the node's subscripts, which start at the cursor, and hands them to `use`.
template <class Use>
[[gnu::noinline]] const Node* WithSubscripts(const CountedNode& node, const Node* cursor,
                                             const ValueRecord& container, Use use) {
    const SubscriptValues subscripts(node.count);
    EvaluateSubscripts(cursor, subscripts.Values(), container);
    MarkRunning(node);
    use(subscripts.Values());
    return cursor;
}

/// The same for a single subscript that has been evaluated already.
template <class Use>
[[gnu::noinline]] void WithSubscript(const ValueRecord& key, const ValueRecord& container, Use use) {
    ValueHolder subscript;
    CopyValue(subscript, key);
    SettleSubscript(subscript, container);
    use(Subscripts{static_cast<const ValueRecord*>(&subscript), 1});
}

/// The two commonest lookups. Null for any other, and when there is no such element.
[[gnu::always_inline]] inline ValueRecord* FindPlainElement(const ValueRecord& container,
                                                            const ValueRecord& key) {
    if (container.Is(TypeCode::Array)) {
        return key.Is(TypeCode::Int32) ? ArrayElementAt(ArrayOf(container), key.int32) : nullptr;
    }
    if (!container.Is(TypeCode::AssocArray) || key.type.IsIndirect()) return nullptr;
    AssocEntry* entry = LookupAssocEntry(AssocOf(container), key);
    return entry ? &entry->value : nullptr;
}

/// The same for writing, which adds an entry that is missing.
[[gnu::always_inline]] inline ValueRecord* MakePlainElement(ValueRecord& container, const ValueRecord& key) {
    if (!container.type.OwnsPayload()) return nullptr;
    if (!container.Is(TypeCode::AssocArray) || key.type.IsIndirect()) return FindPlainElement(container, key);
    return &GetOrAddAssocEntry(AssocOf(container), key)->value;
}

bool IsSubscript(const Node& node) {
    return IsKindBetween(node.word.ExpressionKind(), NodeKind::Subscript, NodeKind::SubscriptRef);
}

/// The variable under a run of subscripts, as `a` in `a(i)(j)`; null when they start from anything else.
ValueRecord* RootVariable(const Node* cursor) {
    while (IsSubscript(*cursor)) cursor = Behind(As<CountedNode>(*cursor));
    return IsVariable(cursor->word.ExpressionKind()) ? &Referent(ReadVariable(cursor, NodeKind::Parameter))
                                                     : nullptr;
}

/// Makes `reference` stand for the variable at the cursor with all the subscripts that apply to it.
void CaptureReference(const Node*& cursor, ValueRecord& reference) {
    if (IsVariable(cursor->word.ExpressionKind())) {
        return MakeReference(reference, ReadVariable(cursor, NodeKind::ParameterRef));
    }
    if (!IsSubscript(*cursor)) RaiseRuntimeError(EngineError::TypeMismatch);

    CheckStackLimit();
    const auto& node = As<CountedNode>(*cursor);
    cursor = Behind(node);
    CaptureReference(cursor, reference);
    MarkRunning(node);
    // What a first group has selected may be an object, whatever the variable is.
    const ValueRecord& container = reference.reference.subscripts ? reference : *reference.reference.target;
    EvaluateSubscripts(cursor, AppendSubscriptGroup(reference, node.count), container);
}

/// Subscripts on something other than a variable: on an element, a constant or the result of a call.
[[gnu::noinline]] const Node* SubscriptComputedBase(const CountedNode& node, ValueRecord& out) {
    const Node* cursor = Behind(node);
    const Node& baseNode = *cursor;
    ValueHolder base;
    if (RootVariable(cursor) && MayRunCode(*SkipNode(baseNode), node.count)) {
        CaptureReference(cursor, base);
    } else {
        EvaluateResolved(cursor, base);
        const bool isConstant = ShapeOf(baseNode.word.Kind()) == NodeShape::Constant ||
                                ShapeOf(baseNode.word.Kind()) == NodeShape::ModuleConstant;
        if (base.type.BorrowsPayload() && !isConstant && MayRunCode(*cursor, node.count)) HoldValue(base);
    }

    return WithSubscripts(node, cursor, base, [&](Subscripts subscripts) {
        if (base.type.IsContainer() && base.type.OwnsPayload())
            return MoveValue(out, RequireElement(base, subscripts));
        GetSubscripted(base, subscripts, out);
    });
}

[[gnu::noinline]] const Node* AssignThroughReference(const Node& target, ValueRecord& value) {
    ValueHolder reference;
    const Node* next = EvaluateSubscriptReference(target, reference);
    AssignThrough(reference, value);
    return next;
}

}  // namespace

const Node* __fastcall EvaluateSubscript(const Node& node, ValueRecord& out) {
    const auto& subscripted = As<CountedNode>(node);
    const Node* cursor = Behind(subscripted);
    if (!IsVariable(cursor->word.ExpressionKind())) return SubscriptComputedBase(subscripted, out);

    const ValueRecord& container = Referent(ReadVariable(cursor, NodeKind::Parameter));
    const auto get = [&container, &out](Subscripts subscripts) {
        GetSubscripted(container, subscripts, out);
    };
    if (subscripted.count != 1) return WithSubscripts(subscripted, cursor, container, get);

    ValueHolder computed;
    const ValueRecord& key = ReadOperand(cursor, computed);
    MarkRunning(node);
    if (const ValueRecord* element = FindPlainElement(container, key)) [[likely]] {
        CopyOperand(out, *element);
    } else {
        WithSubscript(key, container, get);
    }
    return cursor;
}

const Node* __fastcall EvaluateSubscriptReference(const Node& node, ValueRecord& out) {
    const Node* cursor = &node;
    CaptureReference(cursor, out);
    MarkRunning(node);
    return cursor;
}

const Node* __fastcall AssignToElement(const Node& target, ValueRecord& value) {
    const auto& subscripted = As<CountedNode>(target);
    const Node* cursor = Behind(subscripted);
    ValueRecord& container = Referent(ReadVariable(cursor, NodeKind::ParameterRef));
    if (container.Is(TypeCode::Reference)) return AssignThroughReference(target, value);

    const auto put = [&container, &value](Subscripts subscripts) {
        SubscriptPut(container, subscripts, value);
    };
    if (subscripted.count != 1) return WithSubscripts(subscripted, cursor, container, put);

    ValueHolder computed;
    const ValueRecord& key = ReadOperand(cursor, computed);
    MarkRunning(target);
    // No element's address may be held while storing runs code, as reading a default property can.
    ValueRecord* element = IsSettledFor(container, value) ? MakePlainElement(container, key) : nullptr;
    if (element) [[likely]] {
        if (!TryStoreScalar(*element, value)) StoreValue(*element, value);
    } else {
        WithSubscript(key, container, put);
    }
    return cursor;
}

const Node* __fastcall EvaluateAssocConstructor(const Node& node, ValueRecord& out) {
    const auto& constructor = As<CountedNode>(node);
    const Node* cursor = Behind(constructor);
    InitEmptyAssocValue(out);
    for (std::uint32_t left = constructor.count; left > 0; --left) {
        const Node& key = *std::exchange(cursor, NextNodeAddress(*cursor));
        ValueHolder value;
        EvaluateResolved(cursor, value);
        if (key.word.Kind() == NodeKind::TextKey) {
            SetAssocItemByName(AssocOf(out), As<TextNode>(key).text, value);
        } else {
            SetAssocItemByNumber(AssocOf(out), As<IntegerNode>(key).value, value);
        }
    }
    return cursor;
}

}  // namespace engine::runtime
