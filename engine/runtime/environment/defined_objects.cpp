#include "engine/runtime/environment/defined_objects.h"

#include "engine/runtime/automation/object_creation.h"
#include "engine/runtime/environment/list_values.h"
#include "engine/runtime/objects/engine_object_base.h"
#include "engine/runtime/objects/teardown.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {

class DefinedEntry {
public:
    virtual ~DefinedEntry() = default;

    virtual ObjectPtr Resolve(const ObjectPath::FindRoot& findRoot) = 0;
    /// The fields behind the name.
    virtual void Describe(RowWriter row) = 0;
    virtual void ReleaseObjects() = 0;

    std::wstring name;  ///< As it was registered.
    std::wstring foldedName;
};

namespace {

/// A fixed object, or the one that a callback creates when it is first needed.
class ObjectEntry final : public DefinedEntry {
public:
    explicit ObjectEntry(IEngineObject& object) : object_(&object) {}
    explicit ObjectEntry(DefinedObjectTable::Creator create) : create_(create) {}

    ObjectPtr Resolve(const ObjectPath::FindRoot&) override { return Object(); }
    void Describe(RowWriter row) override { row.SetObject(2, Object()); }
    void ReleaseObjects() override { object_.reset(); }

private:
    ObjectPtr Object() {
        if (!object_ && create_) object_ = ObjectPtr::Adopt(create_());
        if (!object_) RaiseRuntimeError(EngineError::DefinedObjectUnavailable);
        return object_;
    }

    ObjectPtr object_;
    DefinedObjectTable::Creator create_ = nullptr;
};

class ProgIdEntry final : public DefinedEntry {
public:
    explicit ProgIdEntry(std::wstring_view programmaticId) : programmaticId_(programmaticId) {}

    ObjectPtr Resolve(const ObjectPath::FindRoot&) override {
        if (!created_) {
            ValueHolder value;
            CreateAutomationObject(programmaticId_.c_str(), value);
            created_ = RequireObject(value);
        }
        return created_;
    }
    void Describe(RowWriter row) override { row.SetText(2, programmaticId_); }
    void ReleaseObjects() override { created_.reset(); }

private:
    std::wstring programmaticId_;
    ObjectPtr created_;
};

class PathEntry final : public DefinedEntry {
public:
    PathEntry(std::wstring_view basePath, std::wstring_view memberPath) : path_(basePath, memberPath) {}

    ObjectPtr Resolve(const ObjectPath::FindRoot& findRoot) override { return path_.Resolve(findRoot); }
    // Even an empty member path is given: without it the row would read as a programmatic id.
    void Describe(RowWriter row) override {
        row.SetText(2, path_.BasePath());
        row.SetText(3, path_.MemberPath());
    }
    void ReleaseObjects() override { path_.Forget(); }

private:
    ObjectPath path_;
};

}  // namespace

template <class Entry, class... Arguments>
bool DefinedObjectTable::AddDefinedEntry(std::wstring_view name, Arguments&&... arguments) {
    const FoldedName folded{name};
    if (Has({folded.Hash(), folded.View()})) return false;
    const auto entry = std::make_shared<Entry>(std::forward<Arguments>(arguments)...);
    entry->name = name;
    entry->foldedName = folded.View();
    entries_.emplace(NameKey{folded.Hash(), entry->foldedName}, entry);
    return true;
}

bool DefinedObjectTable::AddObject(std::wstring_view name, IEngineObject& object) {
    return AddDefinedEntry<ObjectEntry>(name, object);
}

bool DefinedObjectTable::AddProgId(std::wstring_view name, std::wstring_view programmaticId) {
    return AddDefinedEntry<ProgIdEntry>(name, programmaticId);
}

bool DefinedObjectTable::AddPath(std::wstring_view name, std::wstring_view basePath,
                                 std::wstring_view memberPath) {
    return AddDefinedEntry<PathEntry>(name, basePath, memberPath);
}

bool DefinedObjectTable::AddCreator(std::wstring_view name, Creator create) {
    return AddDefinedEntry<ObjectEntry>(name, create);
}

void DefinedObjectTable::AddList(const AssocArrayValue& rows) {
    for (const AssocEntry* row = rows.first; row; row = row->next) AddRow(row->value);
}

void DefinedObjectTable::AddRow(const ValueRecord& row) {
    const auto [name, target, memberPath] = ReadRow(row);
    if (!name.Is(TypeCode::String)) RaiseRuntimeError(EngineError::InvalidValue);

    if (target.type.IsEngineObject() && memberPath.IsNil()) {
        AddObject(name.string->View(), *target.object);
    } else if (target.Is(TypeCode::String) && memberPath.IsNil()) {
        AddProgId(name.string->View(), target.string->View());
    } else if (target.Is(TypeCode::String) && memberPath.Is(TypeCode::String)) {
        AddPath(name.string->View(), target.string->View(), memberPath.string->View());
    } else {
        RaiseRuntimeError(EngineError::InvalidValue);
    }
}

void DefinedObjectTable::List(ValueRecord& result) const {
    ListWriter list;
    for (const auto& [key, entry] : entries_) {
        RowWriter row = list.AddRow();
        row.SetText(1, entry->name);
        entry->Describe(row);
    }
    list.MoveTo(result);
}

void DefinedObjectTable::Clear() {
    Teardown teardown;
    for (const auto& named : std::exchange(entries_, {}))
        teardown.Run([&] { named.second->ReleaseObjects(); });
    teardown.Finish();
}

std::shared_ptr<DefinedEntry> DefinedObjectTable::FindDefinedEntry(NameKey name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() ? found->second : nullptr;
}

ObjectPtr DefinedObjectTable::Lookup(NameKey name, const ObjectPath::FindRoot& findRoot) const {
    const std::shared_ptr<DefinedEntry> entry = FindDefinedEntry(name);
    return entry ? entry->Resolve(findRoot) : nullptr;
}

}  // namespace engine::runtime
