// The record of one running procedure. It lies on the machine stack of the call.
#pragma once

#include "engine/compiler/code/procedure_header.h"

namespace engine::runtime {

class Unit;

class ActivationFrame {
public:
    const compiler::BodyHeader* procedure = nullptr;
    Unit* module = nullptr;
    Unit* attachedUnits = nullptr;  ///< The innermost of the nested units that are attached to the frame.
};

}  // namespace engine::runtime
