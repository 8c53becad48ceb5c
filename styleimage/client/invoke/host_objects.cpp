/*
 * Finds host objects by name, creates COM objects in this process, and keeps the well-known ones
 * in a table of slots. GetHostObject picks a row, and FetchCached runs that row's fetcher only
 * while its slot is empty. Fetchers may throw: the cached path and GetNamedObject turn that into
 * null, GetNamedObjectChecked into a code. ReleaseCachedObjects empties the table, and a request
 * after that would fetch afresh.
 */
#include "styleimage/client/invoke/host_objects.h"

#include "standins/qvlaz/qvlaz.h"
#include "styleimage/client/invoke/error_capture.h"
#include "styleimage/client/invoke/invoke.h"
#include "styleimage/client/vtable_slot.h"

namespace styleimage::client {
namespace {

/// Gets an object; it may answer null or throw.
using Fetcher = ObjectPtr (*)(const MemberName& name);

ObjectPtr FetchNamedObject(const MemberName& name) {
    return ObjectPtr::Adopt(qvlaz::FindGlobalObject(name.Text()));
}

ObjectPtr FetchMemberOfNamesake(const MemberName& name) {
    LocalValue member;
    ObjectPtr object;
    // For "WorkPlace" this reads the member WorkPlace of the global object WorkPlace. If the
    // global object is null, GetByName throws; if only the member is missing, the answer is null
    // without an exception.
    if (GetByName(FetchNamedObject(name).get(), name, member)) ValueToObjectSlot(member, object);
    return object;
}

ObjectPtr FetchLoadedLibrary(const MemberName& name) {
    constexpr VtableSlot<qvlaz::kFindLibrarySlot, IEngineObject*(const CountedString*)> kFindLibrary;
    return ObjectPtr::Adopt(kFindLibrary(*qvlaz::GlobalObject, CountedString::FromUnits(name.Text())));
}

ObjectPtr CreateInProcess(const MemberName& programmaticId) {
    CLSID classId;
    classlib::ThrowIfFailed(CLSIDFromProgID(programmaticId.Text(), &classId));
    classlib::ComPtr<IDispatch> created;
    classlib::ThrowIfFailed(
        CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, created.put_void()));
    return DispatchToObject(created.get());
}

ObjectPtr CreatePaperInformations(const MemberName& programmaticId) {
    constexpr DISPID kSetUpMethod = 4;
    constexpr std::int32_t kSetUpArgument = 29;
    ObjectPtr papers = CreateInProcess(programmaticId);
    LocalValue ignored;
    // If the set-up throws, papers lets go of the new object and the slot stays empty, so the next
    // request creates and sets up another.
    InvokeMethodById(papers.get(), kSetUpMethod, ignored, {CTypedArg::Int32(kSetUpArgument)});
    return papers;
}

ObjectPtr FetchCached(IEngineObject*& slot, const MemberName& name, Fetcher fetch) {
    // release() gives the reference to the slot, and the pointer answered below holds a further
    // one for the caller. A failed fetch leaves the slot null, which is what makes the next call
    // try again.
    if (!slot) slot = ResultOr(ObjectPtr{}, [&] { return fetch(name); }).release();
    return ObjectPtr{slot};
}

// One row of the cache. A row that names no fetcher is looked up as a global object.
struct CachedObject {
    const wchar_t* name;
    Fetcher fetch = FetchNamedObject;
    IEngineObject* slot = nullptr;
};

/// Indexed by HostObject.
constinit CachedObject cachedObjects[] = {
    {L"Projects"},
    {L"Windows"},
    {L"Dialogs"},
    {L"Timers"},
    {L"ToolBars"},
    {L"MenuBars"},
    {L"WorkPlace", FetchMemberOfNamesake},
    {L"AppLib", FetchLoadedLibrary},
    {L"StatusBar"},
    {L"MacroEngine"},
    {L"QV.PaperInformations.1", CreatePaperInformations},
    {L"QV.PrinterSetup.1", CreateInProcess},
};

// PrinterSetup must stay the last enumerator for this to work: its value is 11, so 12 rows are
// needed. Only the number of rows is checked, so a new row has to be put at its enumerator's place
// by hand.
static_assert(std::size(cachedObjects) == static_cast<std::size_t>(HostObject::PrinterSetup) + 1);

}  // namespace

ObjectPtr GetNamedObject(const MemberName& name) {
    return ResultOr(ObjectPtr{}, [&] { return FetchNamedObject(name); });
}

int GetNamedObjectChecked(const MemberName& name, ObjectPtr& object) {
    // Cleared first, so that an exception leaves the caller with null and not with an earlier
    // object.
    object.reset();
    return CodeOfCall([&] {
        object = FetchNamedObject(name);
        return true;
    });
}

classlib::ComPtr<IUnknown> GetEngineGlobalObject() {
    return classlib::ComPtr<IUnknown>{qvlaz::GlobalObject};
}

ObjectPtr GetCachedNamedObject(IEngineObject*& slot, const MemberName& name) {
    return FetchCached(slot, name, FetchNamedObject);
}

ObjectPtr GetHostObject(HostObject which) {
    CachedObject& cached = cachedObjects[static_cast<std::size_t>(which)];
    return FetchCached(cached.slot, cached.name, cached.fetch);
}

void ReleaseCachedObjects() noexcept {
    for (CachedObject& cached : cachedObjects) ReleaseInterfacePtr(cached.slot);
}

}  // namespace styleimage::client
