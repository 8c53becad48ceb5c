// macrohost [--via-image] FILE
//
// Compiles the UTF-8 file as a module, calls its PUBLIC FUNCTION Main() and prints the result. After an error
// it prints "error N line L column C" and exits with 1.
#include <cstdio>
#include <exception>
#include <string_view>

#include "classlib/scope_exit.h"
#include "tests/support/macro/macro_runner.h"

int wmain(int argc, wchar_t** argv) try {
    const bool viaImage = argc == 3 && argv[1] == std::wstring_view{L"--via-image"};
    if (argc != 2 && !viaImage) throw std::invalid_argument("usage: macrohost [--via-image] FILE");
    const std::wstring source = test::ReadMacroFile(argv[argc - 1]);

    CoInitialize(nullptr);
    const classlib::ScopeExit leaveCom{CoUninitialize};
    const test::MacroOutcome outcome =
        test::RunMacro(source, viaImage ? test::BuildMode::ViaImage : test::BuildMode::Compiled);
    std::puts(outcome.text.c_str());
    return outcome.succeeded ? 0 : 1;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "macrohost: %s\n", failure.what());
    return 2;
}
