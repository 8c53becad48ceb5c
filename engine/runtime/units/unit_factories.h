// How a host gets its units. None of them holds a reference to the environment it is given.
#pragma once

#include "classlib/com_ptr.h"
#include "engine/runtime/units/unit_interfaces.h"

namespace engine::runtime {

struct IUnitHost;

classlib::ComPtr<IUnit> CreateModuleUnit(CEngineEnvironment& engine);
/// A module that implements the member `memberId` of the host.
classlib::ComPtr<IUnit> CreateHostedModuleUnit(IUnitHost& host, DISPID memberId, CEngineEnvironment& engine);

classlib::ComPtr<IFragmentUnit> CreateStandaloneFragmentUnit(CEngineEnvironment& engine);
classlib::ComPtr<IModuleData> CreateModuleData(CEngineEnvironment& engine);
/// A fragment that keeps its variables in the module data, and keeps that alive.
classlib::ComPtr<IFragmentUnit> CreateFragmentUnit(IModuleData& data);

// Give these their host with SetHostModule before they are compiled.
classlib::ComPtr<IUnit> CreateNestedModuleUnit(CEngineEnvironment& engine);
classlib::ComPtr<IFragmentUnit> CreateNestedFragmentUnit(CEngineEnvironment& engine);

/// A unit that accepts any source and any image, and holds nothing.
classlib::ComPtr<IFragmentUnit> CreateInertUnit();

}  // namespace engine::runtime
