// The three pages of the options dialog, from a template's "option.inf" into the scratch key. The values
// of a page are named by their position on it, counted from 1.
#pragma once

#include <string>

namespace envtool {

bool ApplyOptionPage101(const std::string& file);
bool ApplyOptionPage102(const std::string& file);
bool ApplyOptionPage103(const std::string& file);

}  // namespace envtool
