// Runs the macro files of this folder, each in every build mode. A file's cases are its public functions,
// which are called in their order. What one should come to stands in a comment, either behind it:
//
//     !! expect: 3 1
//
// or inside it, under the place of the error:
//
//     Quotient = 1 DIV %zero
//     !!           ^ error 47
#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

#include "engine/runtime/frames/active_objects.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/stack/value_stack.h"
#include "tests/support/macro/macro_runner.h"

namespace test {
namespace {

using namespace engine;

struct Case {
    std::wstring function;
    // Stays in place when a function has no expectation, so that the case fails instead of passing
    // unnoticed.
    std::string expected = "(the case has no expectation)";
};

std::vector<Case> CasesIn(std::wstring_view source) {
    constexpr std::wstring_view kHeader = L"PUBLIC FUNCTION ", kResult = L"!! expect: ", kCaret = L"^ error ";
    std::vector<Case> cases;
    int linesBefore = 0;
    for (const auto range : std::views::split(source, L'\n')) {
        const std::wstring_view line(range.begin(), range.end());
        if (line.starts_with(kHeader)) {
            // The header is 16 characters long, so in "PUBLIC FUNCTION Main()" the parenthesis at
            // offset 20 leaves 4 characters, "Main".
            cases.push_back({std::wstring(line.substr(kHeader.size(), line.find(L'(') - kHeader.size()))});
        } else if (line.starts_with(kResult)) {
            // An expectation belongs to the function last seen, so it may only stand after the
            // first public function: back() needs a case.
            cases.back().expected = ToUtf8(line.substr(kResult.size()));
        } else if (const std::size_t caret = line.find(kCaret); caret != line.npos) {
            // Counted from zero, the index of the marker line equals the one-based number of the
            // line above it, where the error is. In the example at the top the caret stands at
            // offset 13, without the indentation, and gives column 14.
            cases.back().expected = "error " + ToUtf8(line.substr(caret + kCaret.size())) + " line " +
                                    std::to_string(linesBefore) + " column " + std::to_string(caret + 1);
        }
        ++linesBefore;
    }
    return cases;
}

std::vector<std::string> MacroFileNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(MACRO_FOLDER)) {
        if (entry.path().extension() == ".mac") names.push_back(entry.path().stem().string());
    }
    // A directory is listed in no particular order, and the tests should have a stable one.
    std::ranges::sort(names);
    return names;
}

class MacroFile : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { CoInitialize(nullptr); }
    static void TearDownTestSuite() { CoUninitialize(); }

    void Run(BuildMode mode) {
        const std::wstring source =
            ReadMacroFile(std::filesystem::path(MACRO_FOLDER) / (GetParam() + ".mac"));
        MacroPtr macro;
        // An error of the compiler becomes an outcome here, so the assertion below can print its
        // text. The comma expression stores the macro first and then reports success.
        const MacroOutcome build = OutcomeOf([&] {
            return (macro = BuildMacro(source, mode)), MacroOutcome{true, ""};
        });
        ASSERT_TRUE(build.succeeded) << build.text;

        const std::vector<Case> cases = CasesIn(source);
        ASSERT_FALSE(cases.empty());
        for (const Case& one : cases) {
            // The cases share one macro object, so what it keeps between calls is still there for
            // the next function.
            EXPECT_EQ(CallMacro(macro->Face(), one.function.c_str()).text, one.expected)
                << ToUtf8(one.function);
            const bool isIdle = EngineValueStack().top == 0 && !RunningCode().frame && !IsErrorPending() &&
                                runtime::activeObjects.depth == 0 && EngineOptionWord() == kDefaultOptions;
            // Ends the whole file at the first leftover, since later cases would start from a
            // spoiled state and fail for the wrong reason.
            ASSERT_TRUE(isIdle) << ToUtf8(one.function) << " has left state behind";
        }
    }
};

TEST_P(MacroFile, Compiled) {
    Run(BuildMode::Compiled);
}

TEST_P(MacroFile, ViaImage) {
    Run(BuildMode::ViaImage);
}

TEST_P(MacroFile, Unfolded) {
    Run(BuildMode::Unfolded);
}

// The file stems become test names, so they have to be unique and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Language, MacroFile, testing::ValuesIn(MacroFileNames()),
                         [](const auto& file) { return file.param; });

}  // namespace
}  // namespace test
