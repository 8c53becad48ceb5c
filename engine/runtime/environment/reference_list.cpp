#include "engine/runtime/environment/reference_list.h"

#include <string>

#include "classlib/ole/guid_text.h"
#include "engine/runtime/automation/object_creation.h"
#include "engine/runtime/environment/list_values.h"
#include "engine/runtime/objects/teardown.h"

namespace engine::runtime {

using classlib::ComPtr;

class ReferenceItem {
public:
    virtual ~ReferenceItem() = default;

    virtual ComPtr<ITypeLib> LoadTypeLibrary() const = 0;
    virtual void Describe(RowWriter row) const = 0;
    /// Lets go of the objects that it holds, which a destructor could not report on.
    virtual void ReleaseObjects() {}
};

namespace {

template <class Interface>
ComPtr<Interface> Require(IUnknown* object, REFIID id) {
    ComPtr<Interface> found;
    RaiseIfFailed(object ? object->QueryInterface(id, found.put_void()) : E_INVALIDARG);
    return found;
}

ComPtr<ITypeLib> TypeLibraryOf(IDispatch& object) {
    ComPtr<ITypeInfo> type;
    RaiseIfFailed(object.GetTypeInfo(0, LOCALE_USER_DEFAULT, type.put()));
    if (!type) RaiseHresultError(E_NOTIMPL);
    ComPtr<ITypeLib> library;
    UINT index = 0;
    RaiseIfFailed(type->GetContainingTypeLib(library.put(), &index));
    return library;
}

class ObjectReference final : public ReferenceItem {
public:
    explicit ObjectReference(IEngineObject& object) : object_(&object) {}

    ComPtr<ITypeLib> LoadTypeLibrary() const override {
        // The object may clear the list, and so let go of itself, while it answers.
        const ObjectPtr object = object_;
        return TypeLibraryOf(*object);
    }
    void Describe(RowWriter row) const override { row.SetObject(1, object_); }
    void ReleaseObjects() override { object_.reset(); }

private:
    ObjectPtr object_;
};

class RegisteredReference final : public ReferenceItem {
public:
    RegisteredReference(const GUID& id, WORD major, WORD minor) : id_(id), major_(major), minor_(minor) {}

    ComPtr<ITypeLib> LoadTypeLibrary() const override {
        ComPtr<ITypeLib> library;
        RaiseIfFailed(LoadRegTypeLib(id_, major_, minor_, LOCALE_USER_DEFAULT, library.put()));
        return library;
    }

    void Describe(RowWriter row) const override {
        row.SetText(1, classlib::GuidText(id_).c_str());
        row.Field(2).SetInt32(major_);
        row.Field(3).SetInt32(minor_);
    }

private:
    GUID id_;
    WORD major_;
    WORD minor_;
};

class ProgIdReference final : public ReferenceItem {
public:
    explicit ProgIdReference(std::wstring_view programmaticId) : programmaticId_(programmaticId) {}

    ComPtr<ITypeLib> LoadTypeLibrary() const override {
        return TypeLibraryOf(
            *Require<IDispatch>(CreateInstance(programmaticId_.c_str()).get(), IID_IDispatch));
    }
    void Describe(RowWriter row) const override { row.SetText(1, programmaticId_); }

private:
    std::wstring programmaticId_;
};

class LibraryObjectReference final : public ReferenceItem {
public:
    explicit LibraryObjectReference(IUnknown* library) : library_(library) {}

    // A macro can put any interface into the list.
    ComPtr<ITypeLib> LoadTypeLibrary() const override {
        return Require<ITypeLib>(library_.get(), IID_ITypeLib);
    }
    void Describe(RowWriter row) const override {
        ValueRecord& field = row.Field(1);
        if (library_) field.SetOwnedUnknown(ComPtr<IUnknown>{library_}.release());
    }
    void ReleaseObjects() override { library_.reset(); }

private:
    ComPtr<IUnknown> library_;
};

class FileReference final : public ReferenceItem {
public:
    explicit FileReference(std::wstring_view path) : path_(path) {}

    ComPtr<ITypeLib> LoadTypeLibrary() const override {
        ComPtr<ITypeLib> library;
        RaiseIfFailed(LoadTypeLib(path_.c_str(), library.put()));
        return library;
    }
    void Describe(RowWriter row) const override { row.SetText(2, path_); }

private:
    std::wstring path_;
};

bool IsVersionNumber(const ValueRecord& value) {
    return value.Is(TypeCode::Int32) && std::in_range<WORD>(value.int32);
}

}  // namespace

ReferenceList::ReferenceList() = default;
ReferenceList::~ReferenceList() = default;

void ReferenceList::AddObject(IEngineObject& object) {
    items_.push_back(std::make_shared<ObjectReference>(object));
}

void ReferenceList::AddRegistered(const GUID& libraryId, WORD majorVersion, WORD minorVersion) {
    items_.push_back(std::make_shared<RegisteredReference>(libraryId, majorVersion, minorVersion));
}

void ReferenceList::AddProgId(std::wstring_view programmaticId) {
    items_.push_back(std::make_shared<ProgIdReference>(programmaticId));
}

void ReferenceList::AddLibraryObject(IUnknown* library) {
    items_.push_back(std::make_shared<LibraryObjectReference>(library));
}

void ReferenceList::AddFile(std::wstring_view path) {
    items_.push_back(std::make_shared<FileReference>(path));
}

void ReferenceList::AddList(const AssocArrayValue& rows) {
    for (const AssocEntry* row = rows.first; row; row = row->next) AddRow(row->value);
}

void ReferenceList::AddRow(const ValueRecord& row) {
    const auto [first, second, third] = ReadRow(row);
    if (second.IsNil() && third.IsNil()) {
        if (first.Is(TypeCode::String)) return AddProgId(first.string->View());
        if (first.type.IsEngineObject()) return AddObject(*first.object);
        if (first.Is(TypeCode::Unknown)) return AddLibraryObject(first.unknown);
    }
    if (first.IsNil() && second.Is(TypeCode::String) && third.IsNil()) return AddFile(second.string->View());
    if (!first.Is(TypeCode::String) || !IsVersionNumber(second) || !IsVersionNumber(third)) {
        RaiseRuntimeError(EngineError::InvalidValue);
    }
    GUID libraryId;
    RaiseIfFailed(CLSIDFromString(first.string->Units(), &libraryId));
    AddRegistered(libraryId, second.int32, third.int32);
}

void ReferenceList::List(ValueRecord& result) const {
    ListWriter list;
    for (const auto& item : items_) item->Describe(list.AddRow());
    list.MoveTo(result);
}

void ReferenceList::FreeConstantPool() {
    pool_ = {};
    importedCount_ = 0;
}

void ReferenceList::Clear() {
    ++clears_;
    FreeConstantPool();
    Teardown teardown;
    for (const auto& item : std::exchange(items_, {})) teardown.Run([&] { item->ReleaseObjects(); });
    teardown.Finish();
}

const ConstantPool* ReferenceList::ImportConstants() {
    // Loading and reading a library runs outside code, which may clear the list meanwhile. What was cleared
    // is not imported: the pool starts again with what the list holds then.
    while (importedCount_ < items_.size()) {
        const std::shared_ptr<ReferenceItem> item = items_[importedCount_++];
        const std::uint32_t clears = clears_;
        const ComPtr<ITypeLib> library = item->LoadTypeLibrary();
        if (clears == clears_) pool_.Import(*library);
        if (clears != clears_) FreeConstantPool();
    }
    return pool_.IsEmpty() ? nullptr : &pool_;
}

}  // namespace engine::runtime
