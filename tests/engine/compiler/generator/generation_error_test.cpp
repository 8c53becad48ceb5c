// The errors that only the code generator can find, as the caller of a unit's Compile sees them.
#include "tests/support/marked_source.h"
#include "tests/support/units/compiled_units.h"

namespace test {
namespace {

/// "a0<separator>a1<separator>..."
std::wstring Names(int count, const std::wstring& separator) {
    // The separator goes between names and not after the last, so 256 names take 255 separators. A
    // count of 0 still gives a0.
    std::wstring names = L"a0";
    for (int index = 1; index < count; ++index) names += separator + L"a" + std::to_wstring(index);
    return names;
}

TEST(GenerationErrors, EachAtItsPlace) {
    // One more than 65,535, the largest 16-bit count. The rows for dimensions and arguments write
    // one item before the repeated part and so hold 65,537; the parameters row holds exactly
    // 65,536.
    constexpr int kTooMany = 65'536;
    const struct {
        const char* what;
        int error;
        std::wstring source;
        bool isFragment = false;
    } rows[] = {
        {"a parser's error", 122, L"f\nf(1 →2)"},
        {"a local in a fragment, which keeps no line table", 176, L"→$a +\n %b", true},
        {"a module variable's bounds", 68, L"\nDECLARE VARIABLE →a(-2147483647 TO 1)"},
        {"a local's bounds", 68, L"SUB s\nDECLARE VARIABLE →a(0 TO 2147483647)\nEND"},
        {"dimensions", 123, L"\nDECLARE VARIABLE →a(1" + Repeat(L",1", kTooMany) + L")"},
        {"a source offset", 123, L"STOP" + std::wstring(engine::kNoSourceOffset, L' ') + L"\n→STOP"},
        {"fields", 123, L"\nDECLARE →TYPE t\n" + Names(256, L"\n") + L"\nEND\nDECLARE VARIABLE v AS t"},
        {"parameters", 123, L"\n →SUB s(" + Names(kTooMany, L",") + L")\nEND"},
        {"arguments", 123, L"\n%a = →f(1" + Repeat(L",1", kTooMany) + L")"},
    };
    for (const auto& row : rows) {
        const MarkedSource source{row.source};
        const auto error = ErrorOf([&] {
            if (row.isFragment) {
                CompiledFragment(source.text);
            } else {
                CompiledModule(source.text);
            }
        });
        // The place belongs to the compile that has just failed, so nothing may raise another
        // error before it is read.
        const engine::ErrorPlace& place = engine::CurrentError().first;
        EXPECT_EQ(ErrorAt(static_cast<int>(error), place.line, place.column),
                  ErrorAt(row.error, source.line, source.column))
            << row.what;
    }
}

TEST(GenerationErrors, AChainTooLongForTheStackHasItsLine) {
    EXPECT_ENGINE_ERROR(StackExhausted, CompiledModule(L"f\n\n%a = %a" + Repeat(L"+%a", 100'000)));
    EXPECT_EQ(engine::CurrentError().first.line, 3u);
}

TEST(GenerationErrors, AModeMustSuitItsUnit) {
    using namespace engine::compiler;
    // Both sources suit the mode they are passed with, so the refusal comes from the unit: a
    // module does not take an expression, nor a fragment a module.
    EXPECT_ENGINE_ERROR(CannotExecute, NewModule()->Compile(L"1", kCompileExpression));
    EXPECT_ENGINE_ERROR(CannotExecute, CompiledFragment(L"1")->Compile(L"STOP", kCompileModule));
}

}  // namespace
}  // namespace test
