// The three process-wide words that belong to the module whose code is running or being compiled. Whoever
// switches to another module saves them together and puts them back together.
#pragma once

#include <cstdint>

#include "engine/values/state/option_word.h"
#include "engine/values/state/running_code.h"
#include "engine/values/state/unit_word.h"

namespace engine {

/// What OPTION statements set, and what a unit keeps of it.
struct EngineOptions {
    std::uint32_t optionWord = kDefaultOptions;
    DateTimeUnitWord unitWord;
};

inline EngineOptions CurrentEngineOptions() noexcept {
    return {EngineOptionWord(), dateTimeUnitWord};
}

inline void SetEngineOptions(const EngineOptions& options) noexcept {
    EngineOptionWord() = options.optionWord;
    dateTimeUnitWord = options.unitWord;
}

struct EvalGlobals {
    EngineOptions options;
    const Node* node;  ///< The node under evaluation.
};

/// Returns the current frame.
inline runtime::ActivationFrame* SaveEvalGlobals(EvalGlobals& record) noexcept {
    record = {CurrentEngineOptions(), RunningCode().node};
    return RunningCode().frame;
}

inline void RestoreEvalGlobals(const EvalGlobals& record) noexcept {
    SetEngineOptions(record.options);
    RunningCode().node = record.node;
}

/// Puts the three words back at the end of the scope.
class [[nodiscard]] EvalGlobalsScope {
public:
    EvalGlobalsScope() noexcept { SaveEvalGlobals(saved_); }
    /// Also brings other options into force.
    explicit EvalGlobalsScope(const EngineOptions& options) noexcept : EvalGlobalsScope() {
        SetEngineOptions(options);
    }
    EvalGlobalsScope(const EvalGlobalsScope&) = delete;
    EvalGlobalsScope& operator=(const EvalGlobalsScope&) = delete;
    ~EvalGlobalsScope() { RestoreEvalGlobals(saved_); }

private:
    EvalGlobals saved_;
};

}  // namespace engine
