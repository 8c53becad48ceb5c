// The names under which macros reach objects that were registered in advance: a fixed object, one that is
// created on first use, or one at the end of a path from another. Names are compared folded, and a name that
// is there already is left as it is.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/runtime/environment/object_path.h"
#include "engine/values/names/name_pool.h"
#include "engine/values/record/container_payloads.h"

namespace engine::runtime {

class DefinedEntry;

class DefinedObjectTable {
public:
    /// Gives a new reference.
    using Creator = IEngineObject* (*)();

    // Each answers false when the name is taken.
    bool AddObject(std::wstring_view name, IEngineObject& object);
    bool AddProgId(std::wstring_view name, std::wstring_view programmaticId);
    bool AddPath(std::wstring_view name, std::wstring_view basePath, std::wstring_view memberPath);
    bool AddCreator(std::wstring_view name, Creator create);

    /// Takes the rows that List gives. At a row of any other shape it stops with "invalid value".
    void AddList(const AssocArrayValue& rows);
    /// Rows of {1: name, 2: object, programmatic id or base path, 3: member path}.
    void List(ValueRecord& result) const;
    /// The table is empty afterwards even when a release fails.
    void Clear();

    bool Has(NameKey name) const { return entries_.contains(name); }
    /// Null when there is no such name.
    ObjectPtr Lookup(NameKey name, const ObjectPath::FindRoot& findRoot) const;

private:
    template <class Entry, class... Arguments>
    bool AddDefinedEntry(std::wstring_view name, Arguments&&... arguments);
    std::shared_ptr<DefinedEntry> FindDefinedEntry(NameKey name) const;
    void AddRow(const ValueRecord& row);

    /// Shared, because resolving an entry runs code that may clear the table.
    std::map<NameKey, std::shared_ptr<DefinedEntry>> entries_;
};

}  // namespace engine::runtime
