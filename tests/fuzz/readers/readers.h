// Every reader of outside bytes, dressed for the harness.
#pragma once

#include <memory>

#include "tests/fuzz/harness/reader.h"

namespace fuzz {

// Files.
std::unique_ptr<Reader> MakeHiveReader();
std::unique_ptr<Reader> MakeTemplateReader();

// Stored bytes.
std::unique_ptr<Reader> MakeValueStreamReader();
std::unique_ptr<Reader> MakeLzssReader();
std::unique_ptr<Reader> MakeDeclarationReader();

// Texts.
std::unique_ptr<Reader> MakeDateReader();
std::unique_ptr<Reader> MakeNumberReader();
std::unique_ptr<Reader> MakeLikeReader();

// Macros. The runners also call the public procedures of what compiles or loads.
std::unique_ptr<Reader> MakeSourceReader();
std::unique_ptr<Reader> MakeImageReader();
std::unique_ptr<Reader> MakeSourceRunner();
std::unique_ptr<Reader> MakeImageRunner();

}  // namespace fuzz
