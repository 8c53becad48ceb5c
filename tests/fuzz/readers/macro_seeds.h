// Sound macro text to start from.
#pragma once

#include "tests/fuzz/harness/reader.h"

namespace fuzz {

/// A small module for each case of the language tests: its function, and what that needs of its file.
Inputs LanguageCases();

/// Modules of one rare construct each, which need not run.
Inputs RareConstructs();

/// Single expressions, none of which holds a line end.
Inputs Expressions();

}  // namespace fuzz
