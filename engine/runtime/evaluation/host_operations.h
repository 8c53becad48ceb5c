// The constructs that mean something only to the application: points, cell references, the operators ":" and
// "::", and a bracketed name that stands first. The host installs what serves them. For an operation that is
// missing, the engine creates the server that is meant to install it, and fails if that does not.
#pragma once

#include <array>

#include "engine/runtime/evaluation/evaluate.h"
#include "engine/values/conversion/object_conversions.h"

namespace engine::runtime {

/// An operation raises an error when it fails.
struct HostOperations {
    using ObjectOperator = ObjectPtr (*)(IEngineObject& left, IEngineObject& right);

    IEngineObject* application = nullptr;  ///< The host keeps it alive.
    /// The flags are those of a PointNode. A coordinate that was left out is 0.
    ObjectPtr (*makePoint)(std::uint32_t flags, const std::array<double, 3>& coordinates) = nullptr;
    ObjectPtr (*makeCell)(const compiler::CellReferenceNode& cell) = nullptr;
    ObjectOperator colon = nullptr;
    ObjectOperator doubleColon = nullptr;
};

inline HostOperations& InstalledHostOperations() noexcept {
    static constinit HostOperations operations;
    return operations;
}

Evaluator EvaluatePoint, EvaluateCellReference, EvaluateObjectOperator;

}  // namespace engine::runtime
