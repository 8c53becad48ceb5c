// Compiling, saving and loading units in tests, and reading their code.
#pragma once

#include <set>
#include <string>

#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/units/module.h"
#include "engine/runtime/units/unit_factories.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/values/engine_values.h"

namespace test {

using UnitPtr = classlib::ComPtr<engine::runtime::IUnit>;

/// A module with every statement, and every expression that a module can hold without outside help.
extern const wchar_t kEveryConstruct[];

// The units belong to the root environment.
UnitPtr NewModule();
UnitPtr CompiledModule(const std::wstring& source);
classlib::ComPtr<engine::runtime::IFragmentUnit> CompiledFragment(const std::wstring& source);

inline engine::BinaryPayload PayloadOf(const Bytes& bytes) {
    return {bytes.size(), bytes.data()};
}

Bytes ImageOf(engine::runtime::IUnit& unit);
UnitPtr LoadedModule(const Bytes& image);

/// The header of the procedure whose folded name that is; null when there is none.
const engine::compiler::ProcedureHeader* FindProcedure(engine::runtime::IUnit& unit,
                                                       const wchar_t* foldedName);

/// The nodes in storage order: each as its kind, followed in brackets by its other words, if any. The words
/// are read by position, not through the layouts; an address is shown as the name or the value that it leads
/// to.
std::wstring Listing(const engine::Node* first, const engine::Node* end);
/// Of a fragment's expression, or of a module's body without its header and its end marker.
std::wstring Listing(engine::runtime::IUnit& unit);

/// Everything about a module that its image has to carry over, as text.
std::wstring FullDescription(engine::runtime::IUnit& unit);

/// The kinds of all nodes in a module.
std::set<unsigned> KindsIn(engine::runtime::IUnit& unit);

}  // namespace test
