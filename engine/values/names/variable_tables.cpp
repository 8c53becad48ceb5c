/*
 * Finds the node of a variable by its name, or adds one, in a chain or in a table. The public
 * functions wrap the text and any descriptor in a Mention, and FindOrAdd searches with its key. A
 * known node is checked against the declared type and returned; a new one is built by the Mention
 * and takes the current count as its number. A chain keeps its search tree inside its nodes,
 * whereas a table pairs a NameList with a vector of nodes.
 */
#include "engine/values/names/variable_tables.h"

#include <bit>

#include "classlib/scope_exit.h"
#include "engine/values/errors/raise.h"
#include "engine/values/record/type_descriptor.h"
#include "engine/values/text/name_hash.h"

namespace engine {
namespace {

/// One mention of a variable: a use, or a declaration with or without a type.
class Mention {
public:
    explicit Mention(const CountedString* text) : text_(text), name_(text->View()) {}
    // A declaration sets the bit even when the descriptor is null. As the fourth variable it gets
    // index 0x80000003, where a plain use would get 3.
    Mention(const CountedString* text, const TypeDescriptor* descriptor)
        : text_(text), name_(text->View()), descriptor_(descriptor), indexBits_(NameNode::kDeclaredBit) {}

    NameKey Key() const { return {name_.Hash(), name_.View()}; }

    template <class Node>
    Node* Checked(Node* known) const {
        // A use, or a declaration without a type, accepts a known variable of any type. The node
        // itself is not changed, so a variable first entered by use does not become declared
        // later.
        if (descriptor_) CheckTypeDeclaration(*known, *descriptor_);
        return known;
    }

    NameNode MakeNode(NamePool& pool, Arena& arena, std::uint32_t position) const {
        NameNode node{InternName(pool, arena, Key(), text_), position | indexBits_, nullptr};
        if (descriptor_) {
            // The node refers to a copy in the arena, so the caller's descriptor need not outlive
            // the call.
            void* storage = ArenaAlloc(arena, TypeDescriptorSize(descriptor_));
            node.descriptor = CopyTypeDescriptor(storage, *descriptor_);
        }
        return node;
    }

private:
    const CountedString* text_;
    FoldedName name_;
    const TypeDescriptor* descriptor_ = nullptr;
    std::uint32_t indexBits_ = 0;
};

std::size_t PathOf(const NameKey& key) {
    return std::hash<std::wstring_view>{}(key.folded);
}

/// The link in a chain's tree that holds the name's node, or the empty one where it belongs.
NameChainNode*& LinkFor(NameChainNode*& root, const NameKey& key, std::size_t path) {
    NameChainNode** link = &root;
    // The lowest two bits choose the branch, then the next two: a path ending in binary 1101 takes
    // branch 1 and then 3. Names whose paths are equal take the same branches and end up one below
    // the other, which is why the name is compared as well.
    for (std::size_t bits = path; *link && ((*link)->path != path || (*link)->name->Key() != key);
         bits = std::rotr(bits, NameChainNode::kBranchBits)) {
        link = &(*link)->branches[bits % (1U << NameChainNode::kBranchBits)];
    }
    return *link;
}

NameChainNode* FindOrAdd(NameChainNode*& head, NamePool& pool, Arena& arena, const Mention& mention) {
    // For an empty chain this local null is the link that LinkFor returns, so the assignment below
    // fills it with the new node.
    NameChainNode* root = head ? head->root : nullptr;
    const NameKey key = mention.Key();
    const std::size_t path = PathOf(key);
    NameChainNode*& link = LinkFor(root, key, path);
    if (link) return mention.Checked(link);

    // Whatever can throw happens before head and link are assigned, so a failure leaves the chain
    // as it was. The link stays valid meanwhile, because nodes in the arena do not move.
    const NameChainNode node{mention.MakeNode(pool, arena, ChainLength(head)), head, nullptr, {}, path};
    head = link = ArenaNew<NameChainNode>(arena, node);
    // The first node becomes its own root; later ones take over the root of the chain, so that any
    // head leads to the whole tree.
    head->root = root;
    return head;
}

NameNode* FindOrAdd(SortedNameTable& table, NamePool& pool, Arena& arena, const Mention& mention) {
    if (NameNode* known = table.Find(mention.Key())) return mention.Checked(known);

    auto* node = ArenaNew<NameNode>(arena, mention.MakeNode(pool, arena, table.Count()));
    table.Add(node);
    return node;
}

}  // namespace

NameChainNode* FindChainName(const NameChainNode* head, const NameKey& key) {
    NameChainNode* root = head ? head->root : nullptr;
    // The link may be the local root, so it is its value that is returned, null when the name is
    // absent.
    return LinkFor(root, key, PathOf(key));
}

NameChainNode* FindOrAddChainName(NameChainNode*& head, NamePool& pool, Arena& arena,
                                  const CountedString* text) {
    return FindOrAdd(head, pool, arena, Mention(text));
}

NameChainNode* FindOrAddChainVariable(NameChainNode*& head, NamePool& pool, Arena& arena,
                                      const CountedString* text, const TypeDescriptor* descriptor) {
    return FindOrAdd(head, pool, arena, Mention(text, descriptor));
}

NameNode* SortedNameTable::Find(const NameKey& key) const {
    const auto position = names_.Find(key);
    return position ? nodes_[*position] : nullptr;
}

void SortedNameTable::Add(NameNode* node) {
    nodes_.push_back(node);
    // Position i of the names must stay that of nodes_[i]. If adding the name throws, the node is
    // taken out again.
    classlib::ScopeExit undo([&] { nodes_.pop_back(); });
    names_.Add(node->name);
    undo.Dismiss();
}

std::vector<NameNode*> SortedNameTable::InNameOrder() const {
    std::vector<NameNode*> ordered;
    ordered.reserve(Count());
    for (const std::uint32_t position : names_.InNameOrder()) ordered.push_back(nodes_[position]);
    return ordered;
}

NameNode* FindOrAddSortedName(SortedNameTable& table, NamePool& pool, Arena& arena,
                              const CountedString* text) {
    return FindOrAdd(table, pool, arena, Mention(text));
}

NameNode* FindOrAddSortedVariable(SortedNameTable& table, NamePool& pool, Arena& arena,
                                  const CountedString* text, const TypeDescriptor* descriptor) {
    return FindOrAdd(table, pool, arena, Mention(text, descriptor));
}

void CheckTypeDeclaration(const NameNode& variable, const TypeDescriptor& declared) {
    // A variable without a type does not match a typed declaration, so using a name first and
    // declaring its type afterwards raises the error.
    if (!variable.descriptor ||
        CompareTypeDescriptors(*variable.descriptor, declared) != DescriptorMatch::Same) {
        RaiseRuntimeError(EngineError::TypeDeclarationMismatch);
    }
}

}  // namespace engine
