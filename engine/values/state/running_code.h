// What the engine is doing at this moment, as far as the value model has to know: enough to say where an
// error happened. The compiler and the evaluators keep these words up to date, each change under a scope
// guard.
#pragma once

#include <cstdint>

#include "engine/values/source/line_start_table.h"

namespace engine {

struct CountedString;
struct Node;

namespace runtime {
class ActivationFrame;
}

/// A compiled unit, as the place of an error.
class CodeModule {
public:
    // Either name may be null.
    virtual const CountedString* ErrorObjectName() const = 0;
    virtual const CountedString* ErrorMacroName() const = 0;
    virtual std::uint32_t ErrorMacroLevel() const = 0;
    /// Empty for a unit without line information.
    virtual const LineStartTable& LineStarts() const = 0;

protected:
    ~CodeModule() = default;
};

inline constexpr std::int32_t kNoCompilePosition = -1;

struct RunningCodeState {
    const Node* node = nullptr;                 ///< The node under evaluation.
    runtime::ActivationFrame* frame = nullptr;  ///< The running procedure.
    CodeModule* module = nullptr;               ///< The unit that is being compiled or loaded.
    /// The source offset for which code is being generated.
    std::int32_t compilePosition = kNoCompilePosition;
};

inline RunningCodeState& RunningCode() noexcept {
    static constinit RunningCodeState state;
    return state;
}

inline void SetCurrentModule(CodeModule* module) noexcept {
    RunningCode().module = module;
}

}  // namespace engine
