#include "engine/values/errors/required_services.h"

#include "engine/values/errors/raise.h"

namespace engine {
namespace {

template <class Service>
Service& Require(Service* service) {
    if (!service) RaiseRuntimeError(EngineError::NotImplemented);
    return *service;
}

}  // namespace

IRunningMacro& RunningMacro() {
    return Require(InstalledServices().macro);
}

IStructureServices& StructureServices() {
    return Require(InstalledServices().structures);
}

IAutomationServices& AutomationServices() {
    return Require(InstalledServices().automation);
}

}  // namespace engine
