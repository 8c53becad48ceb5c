#include "engine/values/state/runtime_services.h"

namespace engine {

RuntimeServices& InstalledServices() noexcept {
    static constinit RuntimeServices services;
    return services;
}

}  // namespace engine
