// The objects that the host has registered with the engine, and two that serve it in this process. The
// well-known ones are cached: each has a slot, which is filled when the object is first to be had and holds
// it until the program ends. An object that cannot be had is answered as null, and asked for again next time.
#pragma once

#include "styleimage/client/invoke/member_name.h"
#include "styleimage/client/values/values.h"

namespace styleimage::client {

ObjectPtr GetNamedObject(const MemberName& name);
/// Tells why the object cannot be had: kCallSucceeded, or the code of the error with `object` null.
int GetNamedObjectChecked(const MemberName& name, ObjectPtr& object);

/// The object with which the host registers its objects and libraries.
classlib::ComPtr<IUnknown> GetEngineGlobalObject();

/// The slot holds a reference of its own, for ReleaseInterfacePtr.
ObjectPtr GetCachedNamedObject(IEngineObject*& slot, const MemberName& name);

/// In the order of their release.
enum class HostObject {
    Projects,
    Windows,
    Dialogs,
    Timers,
    ToolBars,
    MenuBars,
    WorkPlace,
    AppLib,
    StatusBar,
    MacroEngine,
    PaperInformations,
    PrinterSetup,
};

ObjectPtr GetHostObject(HostObject which);

/// Empties every slot. Call it before COM is shut down.
void ReleaseCachedObjects() noexcept;

}  // namespace styleimage::client
