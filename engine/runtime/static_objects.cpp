// The objects of the run time that exist before any macro runs. They are all defined here, so that they are
// built in this order and torn down in the reverse one. The current error and the constant run states need no
// building: they are ready before all of these, and the error outlives them.
#include "classlib/cmd_target.h"
#include "classlib/scope_exit.h"
#include "engine/runtime/automation/dispatch_bridge.h"
#include "engine/runtime/automation/dispatch_proxy.h"
#include "engine/runtime/automation/enumerator_adaptor.h"
#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/interpreter/running_macro.h"
#include "engine/runtime/macro_engine/macro_engine.h"
#include "engine/runtime/objects/error_object.h"
#include "engine/runtime/structures/structure_object.h"
#include "engine/runtime/variants/enum_dispatch.h"
#include "engine/runtime/variants/safe_array_object.h"
#include "engine/runtime/variants/value_objects.h"
#include "engine/values/state/runtime_services.h"

namespace engine::runtime {
namespace {

/// How the value model reaches outside objects.
struct AutomationServicesForValues final : IAutomationServices {
    AutomationServicesForValues() { InstalledServices().automation = this; }

    IEngineObject* GetDispatchProxy(IDispatch& object) override {
        return runtime::GetDispatchProxy(object).release();
    }
    IEngineObject* GetDispatchProxyFromUnknown(IUnknown& object) override {
        return runtime::GetDispatchProxyFromUnknown(object).release();
    }
    IEngineEnumerator* AdaptEnumerator(IEnumVARIANT& enumerator) override {
        return runtime::AdaptEnumerator(enumerator).release();
    }
};

constexpr classlib::CRuntimeClass kExceptionClass{"CYmrException"};
classlib::ClassRegistration exceptionClass{kExceptionClass};

AutomationServicesForValues automationServices;
RunningMacroService runningMacro;
StructureService structures;

}  // namespace

CEngineEnvironment detail::rootEnvironment{MacroEngineStartupCallback};

namespace {

// Withdrawn before the root goes, so that a call that fails during the teardown makes no new MacroEngine.
const classlib::ScopedValue lastErrorHook{failedCallHook, &StoreLastErrorObject};

classlib::ClassRegistration automationClasses[] = {
    CYmrArrayObj::kRuntimeClass,     CYmrFArrayObj::kRuntimeClass,    CYmrDataObj::kRuntimeClass,
    CYmrSafeArrayObj::kRuntimeClass, CYmrErrorObj::kRuntimeClass,     CYmrRefArrayObj::kRuntimeClass,
    CYmrObject::kRuntimeClass,       CYmrEnumDispatch::kRuntimeClass,
};

}  // namespace
}  // namespace engine::runtime

/// The build names this symbol to the linker, which would otherwise drop a file that nothing calls.
extern "C" const bool kEngineStaticObjects = true;
