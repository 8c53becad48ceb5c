// What compiled code runs against: the loaded libraries, the referenced type libraries and the defined
// objects. One root environment lives as long as the process. A project has a nested one, which belongs to
// the object that stands for the project. Exactly one environment is current, at first the root.
//
// A cached call into a library is valid while a counter is unchanged: the current environment's own count of
// library registrations, or its count of those in the root. Removing a library only empties its slot.
//
// The virtual functions are numbered slots, so their order is fixed. From slot 3 on they raise engine errors.
#pragma once

#include <cstdint>

#include "engine/runtime/environment/defined_objects.h"
#include "engine/runtime/environment/library_list.h"
#include "engine/runtime/environment/reference_list.h"
#include "engine/values/objects/counted_object.h"

namespace engine::runtime {

class CEngineEnvironment final : public CountedObject<CEngineEnvironment, IUnknown> {
public:
    /// Registers the standard defined objects of the root.
    using InitCallback = void (*)(CEngineEnvironment& environment);

    /// A root. The callback may be null.
    explicit CEngineEnvironment(InitCallback callback) noexcept;
    /// A nested environment. It holds no reference to its owner, which has to outlive it.
    explicit CEngineEnvironment(IEngineObject& owner) noexcept;
    ~CEngineEnvironment();

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;

    // Slots 3 to 12: libraries. The one that was loaded last is asked first.
    virtual bool __stdcall FindMember(LibraryMember& found, const CountedString* name);
    virtual bool __stdcall FindMemberFolded(LibraryMember& found, const wchar_t* foldedName,
                                            std::uint32_t hash);
    /// Without a new reference; null for an empty slot.
    virtual IEngineObject* __stdcall GetLibrary(std::uint32_t slot);
    virtual void __stdcall InvokeLibraryMember(const LibraryMember& member, const wchar_t* name,
                                               CArgFrame& arguments, ValueRecord& result);
    /// The name may be null. It is not copied, so it has to live as long as the library.
    virtual void __stdcall AddLibrary(IEngineObject& library, const CountedString* name);
    virtual void __stdcall RemoveLibraryByName(const CountedString* name);
    virtual void __stdcall RemoveLibrary(IEngineObject& library);
    virtual void __stdcall RemoveAllLibraries();
    /// Rows of {1: name, 2: library}. Like the other lists, it overwrites `result`.
    virtual void __stdcall ListLibraries(ValueRecord& result);
    /// A new reference, or null.
    virtual IEngineObject* __stdcall FindLibrary(const CountedString* name);

    // Slots 13 to 19: references to type libraries.
    virtual void __stdcall ClearReferences();
    virtual void __stdcall AddObjectReference(IEngineObject& object);
    virtual void __stdcall AddTypeLibReference(const GUID& libraryId, WORD majorVersion, WORD minorVersion);
    virtual void __stdcall AddProgIdReference(const CountedString* programmaticId);
    virtual void __stdcall AddTypeLibObjectReference(ITypeLib* library);
    virtual void __stdcall AddReferenceList(const AssocArrayValue& rows);
    virtual void __stdcall ListReferences(ValueRecord& result);

    /// Slot 20: a new reference; null for the root.
    virtual IEngineObject* __stdcall GetOwner();
    // Slots 21 and 22. Switch with an EnvironmentScope.
    virtual void __stdcall Activate() noexcept;
    virtual void __stdcall Deactivate() noexcept;

    // Slots 23 to 31: defined objects. An add answers false when the name is taken.
    /// The root's callback is due again afterwards.
    virtual void __stdcall ClearDefinedObjects();
    /// A new reference; null when there is no such name.
    virtual IEngineObject* __stdcall LookupDefinedObject(std::uint32_t hash, const wchar_t* foldedName);
    virtual bool __stdcall HasDefinedObject(std::uint32_t hash, const wchar_t* foldedName);
    virtual bool __stdcall AddDefinedObject(const CountedString* name, IEngineObject& object);
    virtual bool __stdcall AddDefinedProgId(const CountedString* name, const CountedString* programmaticId);
    virtual bool __stdcall AddDefinedPath(const CountedString* name, const CountedString* basePath,
                                          const CountedString* memberPath);
    virtual void __stdcall AddDefinedObjectList(const AssocArrayValue& rows);
    virtual void __stdcall ExportDefinedObjectList(ValueRecord& result);
    /// It runs before the root's defined objects are next read. A nested environment ignores it.
    virtual void __stdcall SetInitCallback(InitCallback callback);

    /// Slot 32: null while the references have no constants.
    virtual const ConstantPool* __stdcall ImportTypeLibConstants();
    /// Slot 33: FetchMacroCode from the owner. The root has none and answers null.
    virtual const std::uint8_t* __stdcall GetMacroCode(const CountedString* name, ValueRecord& result);

    /// Tells this environment from all others, also from one that had its address before.
    std::uint32_t Serial() const { return serial_; }
    bool IsRoot() const { return owner_ == nullptr; }
    /// An object that is created when it is first looked up.
    bool AddDefinedCreator(const CountedString* name, DefinedObjectTable::Creator create);
    /// The defined object of this environment or else of the root; null when neither has the name.
    ObjectPtr FindNamedObject(const wchar_t* name);
    /// See ConstantPool::TakeDuplicateName.
    std::wstring TakeDuplicateConstantName() { return references_.TakeDuplicateName(); }

    // The counters for cached calls into this environment's libraries and into the root's. Both fit 30 bits.
    std::uint32_t ProjectLibraryCount() const { return projectLibraryCount_; }
    std::uint32_t SystemLibraryCount() const { return systemLibraryCount_; }

private:
    void CheckLibraryLimit() const;
    void RunInitCallbackIfDue();
    ObjectPtr FindPathRoot(const wchar_t* name);

    static inline constinit std::uint32_t lastSerial_ = 0;

    const std::uint32_t serial_ = ++lastSerial_;
    IEngineObject* owner_ = nullptr;
    LibraryList libraries_;
    ReferenceList references_;
    DefinedObjectTable definedObjects_;
    InitCallback initCallback_ = nullptr;
    bool initialised_ = false;
    std::uint32_t projectLibraryCount_ = 0;
    std::uint32_t systemLibraryCount_ = 0;
    std::uint32_t savedGeneration_;  ///< Of the root's registrations, when this environment last saw them.
};

namespace detail {
/// Defined with the other static objects.
extern CEngineEnvironment rootEnvironment;
inline constinit CEngineEnvironment* currentEnvironment = &rootEnvironment;
}  // namespace detail

inline CEngineEnvironment& RootEnvironment() noexcept {
    return detail::rootEnvironment;
}

inline CEngineEnvironment& CurrentEnvironment() noexcept {
    return *detail::currentEnvironment;
}

inline classlib::ComPtr<CEngineEnvironment> CreateNestedEnvironment(IEngineObject& owner) {
    return MakeObject<CEngineEnvironment>(owner);
}

/// Deactivates the current environment and activates this one.
void SwitchEnvironment(CEngineEnvironment& target) noexcept;

/// Makes an environment current until the scope ends, and keeps both it and the previous one alive.
class [[nodiscard]] EnvironmentScope {
public:
    explicit EnvironmentScope(CEngineEnvironment& target)
        : previous_(&CurrentEnvironment()), target_(&target) {
        SwitchEnvironment(target);
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;
    ~EnvironmentScope() { SwitchEnvironment(*previous_); }

private:
    classlib::ComPtr<CEngineEnvironment> previous_;
    classlib::ComPtr<CEngineEnvironment> target_;
};

}  // namespace engine::runtime
