// The control's side of the test's script.
#pragma once

#include <optional>
#include <string>

#include "tests/support/word_processor/control_script.h"

namespace test::control {

ControlScript& Script();

/// Records a call and answers the fault that the script has in store for it.
std::optional<Fault> Note(const std::wstring& line);

/// As a member, counts its object among the living.
struct Counted {
    Counted() { ++Script().living; }
    Counted(const Counted&) = delete;
    ~Counted() { --Script().living; }
};

}  // namespace test::control
