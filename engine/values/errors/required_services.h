// The services of the run time, for an operation that cannot do without. Each raises "not implemented" in a
// program that has not installed it.
#pragma once

#include "engine/values/state/runtime_services.h"

namespace engine {

IRunningMacro& RunningMacro();
IStructureServices& StructureServices();
IAutomationServices& AutomationServices();

}  // namespace engine
