// The view settings, from a template's "view.inf" and "professional.inf" into the settings records. Only
// records that the user's registry had are changed.
#pragma once

#include <string>

namespace envtool {

bool ApplyViewInf(const std::string& workFolder);

}  // namespace envtool
