/*
 * Keeps the single CYmrObject, makes it on demand and stores the last error in it. The constructor
 * and destructor maintain the global pointer. The startup callback and CreateMacroEngineObject
 * both go through RegisterInstance, so an object made there is entered in the root environment at
 * once.
 */
#include "engine/runtime/macro_engine/macro_engine.h"

#include "engine/runtime/environment/break_key.h"
#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/macro_engine/macro_engine_members.h"
#include "engine/runtime/objects/error_object.h"
#include "engine/values/errors/best_effort.h"
#include "engine/values/objects/nothing.h"

namespace engine::runtime {
namespace {

constexpr StaticCountedString kName{L"MacroEngine"};

// Holds no reference, so it does not keep the object alive.
constinit CYmrObject* instance = nullptr;

classlib::ComPtr<CYmrObject> RegisterInstance(CEngineEnvironment& root) {
    classlib::ComPtr<CYmrObject> engine = instance ? classlib::ComPtr{instance} : MakeObject<CYmrObject>();
    root.AddDefinedObject(&kName, *engine);
    return engine;
}

}  // namespace

constinit const classlib::CRuntimeClass CYmrObject::kRuntimeClass{"CYmrObject", &CYmrObject::CreateObject};

CYmrObject::CYmrObject() : CYmrAutomationObject(kMacroEngineType), lastError(NothingObject()) {
    instance = this;
}

CYmrObject::~CYmrObject() {
    instance = nullptr;
    StopBreakPollTicker();
}

classlib::CCmdTarget* CYmrObject::CreateObject() {
    return CreateMacroEngineObject().release();
}

classlib::ComPtr<CYmrObject> CreateMacroEngineObject() {
    return instance ? classlib::ComPtr{instance} : RegisterInstance(RootEnvironment());
}

void MacroEngineStartupCallback(CEngineEnvironment& root) {
    RegisterInstance(root);
}

void StoreLastErrorObject() noexcept {
    // Clearing first leaves Nothing rather than an older error if the copy cannot be made.
    ClearLastErrorObject();
    TryErrorStep([] { CreateErrorObjectInto(CreateMacroEngineObject()->lastError); });
}

void ClearLastErrorObject() noexcept {
    // Without an instance there is nothing to clear, and none is made for it.
    if (instance) instance->lastError = ObjectPtr{NothingObject()};
}

}  // namespace engine::runtime
