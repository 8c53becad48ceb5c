// Variables are numbered by name. The locals, static locals and parameters of a procedure are three
// chains; the variables of a module are one table. A node, with its copy of the declared type, lives in
// the arena and never moves, so compiled code refers to it by address.
//
// A chain is nothing but its newest node, or null. It needs no memory outside the arena, and so no owner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/values/names/name_pool.h"

namespace engine {

struct TypeDescriptor;

struct NameNode {
    /// Marks, in `index`, a variable that was entered by a declaration rather than by its use.
    static constexpr std::uint32_t kDeclaredBit = 0x80000000;

    NameEntry* name;
    std::uint32_t index;
    const TypeDescriptor* descriptor;  ///< Null for an untyped variable.

    /// The variable's number: 0 for the first that was added.
    std::uint32_t Position() const { return index & ~kDeclaredBit; }
    bool IsDeclared() const { return (index & kDeclaredBit) != 0; }
};

struct NameChainNode : NameNode {
    NameChainNode* next;  ///< The node added before this one.

    // The nodes of a chain also form a search tree, which branches on two bits at a time of a hash of the
    // name. A procedure may have a hundred thousand locals, and each level of the tree is one more read
    // from far away in memory, so the tree is kept shallow, and a node keeps the hash, so that a search
    // passes it without reading its name.
    static constexpr unsigned kBranchBits = 2;

    NameChainNode* root;
    NameChainNode* branches[1 << kBranchBits];
    std::size_t path;
};

/// The number of variables in a chain.
inline std::uint32_t ChainLength(const NameChainNode* head) {
    return head ? head->Position() + 1 : 0;
}

/// Null when the chain has no such name.
NameChainNode* FindChainName(const NameChainNode* head, const NameKey& key);

/// The node of a variable that is used; a new one is untyped and becomes the head.
NameChainNode* FindOrAddChainName(NameChainNode*& head, NamePool& pool, Arena& arena,
                                  const CountedString* text);

/// The node of a variable that is declared. The descriptor, which may be null, is copied into a new node
/// and checked against an existing one.
NameChainNode* FindOrAddChainVariable(NameChainNode*& head, NamePool& pool, Arena& arena,
                                      const CountedString* text, const TypeDescriptor* descriptor);

class SortedNameTable {
public:
    std::uint32_t Count() const { return names_.Count(); }
    NameNode* At(std::uint32_t position) const { return nodes_[position]; }
    /// Null when the table has no such name.
    NameNode* Find(const NameKey& key) const;

    /// Adds the node of a new name, whose position is Count(). Changes nothing when memory runs out.
    void Add(NameNode* node);

    /// The order in which the variables are listed and saved.
    std::vector<NameNode*> InNameOrder() const;

    void Clear() noexcept { *this = {}; }

private:
    NameList names_;
    std::vector<NameNode*> nodes_;
};

/// As FindOrAddChainName and FindOrAddChainVariable.
NameNode* FindOrAddSortedName(SortedNameTable& table, NamePool& pool, Arena& arena,
                              const CountedString* text);
NameNode* FindOrAddSortedVariable(SortedNameTable& table, NamePool& pool, Arena& arena,
                                  const CountedString* text, const TypeDescriptor* descriptor);

/// The name may be an entry of any pool.
inline NameNode* FindSortedName(const SortedNameTable& table, const NameEntry& name) {
    return table.Find(name.Key());
}

/// Raises an error unless the variable has exactly the declared type.
void CheckTypeDeclaration(const NameNode& variable, const TypeDescriptor& declared);

}  // namespace engine
