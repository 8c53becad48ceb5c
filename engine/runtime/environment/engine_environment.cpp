#include "engine/runtime/environment/engine_environment.h"

#include "engine/runtime/environment/macro_code.h"
#include "engine/runtime/objects/teardown.h"
#include "engine/values/errors/fault_guard.h"
#include "engine/values/objects/interface_ids.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {
namespace {

/// A cached call target has 30 bits for a counter.
constexpr std::uint32_t kMaxLibraryCount = 0x3FFFFFFF;

/// How many libraries have ever been registered in a root.
constinit std::uint32_t registrationGeneration = 0;

const RestoredAfterFault currentEnvironmentAfterFault{detail::currentEnvironment};

}  // namespace

CEngineEnvironment::CEngineEnvironment(InitCallback callback) noexcept
    : initCallback_(callback), savedGeneration_(registrationGeneration) {}

CEngineEnvironment::CEngineEnvironment(IEngineObject& owner) noexcept
    : owner_(&owner), savedGeneration_(registrationGeneration) {}

CEngineEnvironment::~CEngineEnvironment() {
    if (&CurrentEnvironment() == this) SwitchEnvironment(RootEnvironment());
    initCallback_ = nullptr;
    IgnoreFailure([this] { RemoveAllLibraries(); });
    IgnoreFailure([this] { ClearReferences(); });
    IgnoreFailure([this] { ClearDefinedObjects(); });
}

HRESULT CEngineEnvironment::QueryInterface(REFIID id, void** object) {
    return AnswerQuery(id == kIidEnvironment || id == IID_IUnknown ? this : nullptr, object);
}

bool CEngineEnvironment::FindMember(LibraryMember& found, const CountedString* name) {
    const FoldedName folded{name->View()};
    return FindMemberFolded(found, folded.Text(), folded.Hash());
}

bool CEngineEnvironment::FindMemberFolded(LibraryMember& found, const wchar_t* foldedName,
                                          std::uint32_t hash) {
    return libraries_.FindMember(found, foldedName, hash);
}

IEngineObject* CEngineEnvironment::GetLibrary(std::uint32_t slot) {
    return libraries_.InSlot(slot);
}

void CEngineEnvironment::InvokeLibraryMember(const LibraryMember& member, const wchar_t* name,
                                             CArgFrame& arguments, ValueRecord& result) {
    // The member may unload its own library.
    const ObjectPtr library{GetLibrary(member.slot)};
    if (!library) RaiseRuntimeError(EngineError::UndefinedFunction);
    library->InvokeMember(member.id, name, DispatchKind::Get, arguments, result);
}

void CEngineEnvironment::CheckLibraryLimit() const {
    const bool isFull = projectLibraryCount_ >= kMaxLibraryCount;
    if (!IsRoot()) {
        if (isFull) RaiseRuntimeError(EngineError::TooManyProjectLibraries);
    } else if (isFull || CurrentEnvironment().systemLibraryCount_ >= kMaxLibraryCount ||
               registrationGeneration == UINT32_MAX) {
        RaiseRuntimeError(EngineError::TooManySystemLibraries);
    }
}

void CEngineEnvironment::AddLibrary(IEngineObject& library, const CountedString* name) {
    CheckLibraryLimit();
    libraries_.Add(library, name);
    // The root counts here too: while it is current, its libraries are found as those of the project.
    ++projectLibraryCount_;
    if (IsRoot()) {
        ++CurrentEnvironment().systemLibraryCount_;
        ++registrationGeneration;
    }
}

void CEngineEnvironment::RemoveLibraryByName(const CountedString* name) {
    libraries_.RemoveByName(*name);
}

void CEngineEnvironment::RemoveLibrary(IEngineObject& library) {
    libraries_.Remove(library);
}

void CEngineEnvironment::RemoveAllLibraries() {
    libraries_.RemoveAll();
}

void CEngineEnvironment::ListLibraries(ValueRecord& result) {
    libraries_.List(result);
}

IEngineObject* CEngineEnvironment::FindLibrary(const CountedString* name) {
    return ObjectPtr{libraries_.Find(*name)}.release();
}

void CEngineEnvironment::ClearReferences() {
    references_.Clear();
}

void CEngineEnvironment::AddObjectReference(IEngineObject& object) {
    references_.AddObject(object);
}

void CEngineEnvironment::AddTypeLibReference(const GUID& libraryId, WORD majorVersion, WORD minorVersion) {
    references_.AddRegistered(libraryId, majorVersion, minorVersion);
}

void CEngineEnvironment::AddProgIdReference(const CountedString* programmaticId) {
    references_.AddProgId(programmaticId->View());
}

void CEngineEnvironment::AddTypeLibObjectReference(ITypeLib* library) {
    references_.AddLibraryObject(library);
}

void CEngineEnvironment::AddReferenceList(const AssocArrayValue& rows) {
    references_.AddList(rows);
}

void CEngineEnvironment::ListReferences(ValueRecord& result) {
    references_.List(result);
}

IEngineObject* CEngineEnvironment::GetOwner() {
    return ObjectPtr{owner_}.release();
}

void CEngineEnvironment::Activate() noexcept {
    detail::currentEnvironment = this;
    if (savedGeneration_ < registrationGeneration) ++systemLibraryCount_;
}

void CEngineEnvironment::Deactivate() noexcept {
    savedGeneration_ = registrationGeneration;
}

void CEngineEnvironment::RunInitCallbackIfDue() {
    if (initCallback_ && !std::exchange(initialised_, true)) initCallback_(*this);
}

void CEngineEnvironment::ClearDefinedObjects() {
    initialised_ = false;
    definedObjects_.Clear();
}

IEngineObject* CEngineEnvironment::LookupDefinedObject(std::uint32_t hash, const wchar_t* foldedName) {
    RunInitCallbackIfDue();
    const auto findRoot = [this](const wchar_t* name) { return FindPathRoot(name); };
    return definedObjects_.Lookup({hash, foldedName}, findRoot).release();
}

bool CEngineEnvironment::HasDefinedObject(std::uint32_t hash, const wchar_t* foldedName) {
    RunInitCallbackIfDue();
    return definedObjects_.Has({hash, foldedName});
}

ObjectPtr CEngineEnvironment::FindNamedObject(const wchar_t* name) {
    const FoldedName folded{name};
    IEngineObject* object = LookupDefinedObject(folded.Hash(), folded.Text());
    if (!object && !IsRoot()) object = RootEnvironment().LookupDefinedObject(folded.Hash(), folded.Text());
    return ObjectPtr::Adopt(object);
}

// The names of the running code come first.
ObjectPtr CEngineEnvironment::FindPathRoot(const wchar_t* name) {
    CEngineEnvironment& running = CurrentEnvironment();
    const FoldedName folded{name};
    const bool isProjectName = !running.IsRoot() && running.HasDefinedObject(folded.Hash(), folded.Text());
    return (isProjectName ? running : *this).FindNamedObject(name);
}

bool CEngineEnvironment::AddDefinedObject(const CountedString* name, IEngineObject& object) {
    return definedObjects_.AddObject(name->View(), object);
}

bool CEngineEnvironment::AddDefinedProgId(const CountedString* name, const CountedString* programmaticId) {
    return definedObjects_.AddProgId(name->View(), programmaticId->View());
}

bool CEngineEnvironment::AddDefinedPath(const CountedString* name, const CountedString* basePath,
                                        const CountedString* memberPath) {
    return definedObjects_.AddPath(name->View(), basePath->View(), memberPath->View());
}

bool CEngineEnvironment::AddDefinedCreator(const CountedString* name, DefinedObjectTable::Creator create) {
    return definedObjects_.AddCreator(name->View(), create);
}

void CEngineEnvironment::AddDefinedObjectList(const AssocArrayValue& rows) {
    RunInitCallbackIfDue();
    definedObjects_.AddList(rows);
}

void CEngineEnvironment::ExportDefinedObjectList(ValueRecord& result) {
    RunInitCallbackIfDue();
    definedObjects_.List(result);
}

void CEngineEnvironment::SetInitCallback(InitCallback callback) {
    if (!IsRoot()) return;
    initCallback_ = callback;
    initialised_ = false;
}

const ConstantPool* CEngineEnvironment::ImportTypeLibConstants() {
    return references_.ImportConstants();
}

const std::uint8_t* CEngineEnvironment::GetMacroCode(const CountedString* name, ValueRecord& result) {
    return owner_ ? FetchMacroCode(*owner_, *name, result) : nullptr;
}

void SwitchEnvironment(CEngineEnvironment& target) noexcept {
    CurrentEnvironment().Deactivate();
    target.Activate();
}

}  // namespace engine::runtime
