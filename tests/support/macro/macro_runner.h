// Compiles macro text and calls its procedures as a host does, through IDispatch, in this process. What a
// call comes to is one line of UTF-8: the text of its result, or "error N line L column C".
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/runtime/environment/engine_environment.h"
#include "engine/runtime/faces/object_units.h"

namespace test {

using MacroPtr = classlib::ComPtr<engine::runtime::CObjectModuleUnit>;

/// A macro has to behave alike, whichever way it was built.
enum class BuildMode {
    Compiled,
    ViaImage,  ///< Saved, and loaded into another unit. Nothing is left of the first unit or of the image.
    Unfolded,  ///< Operators on constants are left to the run time.
};

struct MacroOutcome {
    bool succeeded;
    std::string text;
};

/// What the action answers, or the engine error that it raises.
MacroOutcome OutcomeOf(const std::function<MacroOutcome()>& action);

std::wstring FromUtf8(std::string_view text);
std::string ToUtf8(std::wstring_view text);
/// Throws a standard exception when the file cannot be read.
std::wstring ReadMacroFile(const std::filesystem::path& path);

/// Raises the compile error, if there is one.
MacroPtr BuildMacro(const std::wstring& source, BuildMode mode = BuildMode::Compiled,
                    engine::runtime::CEngineEnvironment& environment = engine::runtime::RootEnvironment());

/// Calls a public procedure without arguments.
MacroOutcome CallMacro(IDispatch& macro, const wchar_t* procedure = L"Main");

/// Builds the source and calls its Main. A compile error is an outcome too.
MacroOutcome RunMacro(const std::wstring& source, BuildMode mode = BuildMode::Compiled);

}  // namespace test
