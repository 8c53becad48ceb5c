// The handlers of the statements, for the table (driver.h).
#pragma once

#include "engine/runtime/statements/driver.h"

namespace engine::runtime {

StatementHandler RunAssign, RunSetAssign;
StatementHandler RunDoLoop, RunConditionalLoop, RunFor, RunForEach, RunScan;
StatementHandler RunIf, RunSelect;
StatementHandler RunTry, RunRaise;
StatementHandler RunResize;

}  // namespace engine::runtime
