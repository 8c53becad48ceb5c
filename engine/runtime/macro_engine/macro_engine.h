// MacroEngine, the engine's own automation object. Through it macros and hosts read the last error, create
// objects, load libraries and keep the lists of the current environment. There is at most one. The root
// environment makes it when its defined objects are first read, and holds it from then on.
#pragma once

#include "engine/runtime/objects/automation_object.h"

namespace engine::runtime {

class CEngineEnvironment;

class CYmrObject final : public CYmrAutomationObject {
public:
    static const classlib::CRuntimeClass kRuntimeClass;

    CYmrObject();
    ~CYmrObject() override;

    /// A new reference to the one instance, which is made if need be.
    static classlib::CCmdTarget* CreateObject();
    const classlib::CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    /// The error of the last call from outside that failed; Nothing when there is none.
    ObjectPtr lastError;
};

/// Makes the instance if need be, and registers it with the root environment.
classlib::ComPtr<CYmrObject> CreateMacroEngineObject();
void MacroEngineStartupCallback(CEngineEnvironment& root);

/// Keeps a copy of the current error, which is no longer pending. Short of memory it keeps none.
void StoreLastErrorObject() noexcept;
void ClearLastErrorObject() noexcept;

}  // namespace engine::runtime
