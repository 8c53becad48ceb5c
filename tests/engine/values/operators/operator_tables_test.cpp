// Each page as a grid. Rows are left operands and columns right ones, both in the order of kTypes.

#include "engine/values/operators/operator_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "classlib/scope_exit.h"
#include "classlib/win32.h"
#include "engine/values/state/option_word.h"
#include "tests/engine/values/operators/sample_operands.h"

namespace engine {
namespace {

using enum TypeCode;

// The order fixes the rows and columns of each grid below, 17 by 17, so adding or moving a type
// changes all the expected pictures.
constexpr TypeCode kTypes[] = {Void,     Nil,      Boolean,  Int8,    Int16,     Int32,
                               Real4,    Real8,    Currency, Decimal, Date,      Time,
                               DateTime, Interval, String,   Binary,  AssocArray};

/// One character for each pair: the handler's mark, "." for a type mismatch, "!" for another error.
template <class Mark>
std::string Grid(Mark mark) {
    // The leading newline matches the one that follows the opening parenthesis of the raw strings.
    std::string grid = "\n";
    for (const TypeCode leftType : kTypes) {
        for (const TypeCode rightType : kTypes) {
            // Both samples are made anew for each pair, because an arithmetic handler replaces the
            // left one with its result.
            ValueHolder left = test::Sample(leftType), right = test::Sample(rightType);
            // If the handler raises an error, nothing has been appended yet, so each pair still
            // gets exactly one character.
            const EngineError error = test::ErrorOf([&] { grid += mark(left, right); });
            if (error != EngineError::None) grid += error == EngineError::TypeMismatch ? '.' : '!';
        }
        grid += '\n';
    }
    return grid;
}

/// integer(4), real(8), currency, decimal (n), Date, Time, datetime (S) or interval (V).
template <ArithmeticOperator Op>
char ResultType(ValueRecord& left, ValueRecord& right) {
    DispatchArithmetic<Op>(left, right);
    // The type's index picks the letter: 5 gives i, 7 gives r, 13 gives V. A question mark stands
    // at the indexes of types that no handler should produce, so one of those would show up in the
    // grid.
    return std::string_view("?????i?rcnDTSV").at(left.type.Index());
}

char Order(ValueRecord& left, ValueRecord& right) {
    // Shifts -1, 0 and 1 to the positions 0, 1 and 2.
    return std::string_view("<=>").at(DispatchCompare(left, right) + 1);
}

TEST(OperatorTables, Multiply) {
    // Decimal wins over currency, currency over real, and real over integer. Calendar values count
    // as plain numbers here, a Date as an integer and the other three as reals, and the text "2"
    // behaves like an integer.
    EXPECT_EQ(Grid(ResultType<ArithmeticOperator::Multiply>), R"(
.................
.iiiiirrcnirrri..
.iiiiirrcnirrri..
.iiiiirrcnirrri..
.iiiiirrcnirrri..
.iiiiirrcnirrri..
.rrrrrrrcnrrrrr..
.rrrrrrrcnrrrrr..
.ccccccccnccccc..
.nnnnnnnnnnnnnn..
.iiiiirrcnirrri..
.rrrrrrrcnrrrrr..
.rrrrrrrcnrrrrr..
.rrrrrrrcnrrrrr..
.iiiiirrcnirrri..
.................
.................
)");
}

// Beside a calendar value the number 2 is two days, which no time of day can take; the text "2" is far less.
TEST(OperatorTables, Add) {
    // Nil adds no days, so it leaves a Time valid where even Boolean fails. Two Dates cannot be
    // added, but a Date and a Time combine into a datetime.
    EXPECT_EQ(Grid(ResultType<ArithmeticOperator::Add>), R"(
.................
.iiiiirrcnDTSVi..
.iiiiirrcnD!SVi..
.iiiiirrcnD!SVi..
.iiiiirrcnD!SVi..
.iiiiirrcnD!SVi..
.rrrrrrrcnD!SVr..
.rrrrrrrcnD!SVr..
.ccccccccnD!SVc..
.nnnnnnnnnD!SVn..
.DDDDDDDDD!S!SS..
.T!!!!!!!!STSTT..
.SSSSSSSSS!S!SS..
.VVVVVVVVVSTSVV..
.iiiiirrcnSTSVi..
.................
.................
)");
}

TEST(OperatorTables, Subtract) {
    // The grid is not symmetric. A Date less a number is a Date, but a number less a Date is a
    // plain number. Two Dates give an interval, and an interval less a Date is an error.
    EXPECT_EQ(Grid(ResultType<ArithmeticOperator::Subtract>), R"(
.................
.iiiiirrcnirrVi..
.iiiiirrcnirrVi..
.iiiiirrcnirrVi..
.iiiiirrcnirrVi..
.iiiiirrcnirrVi..
.rrrrrrrcnrrrVr..
.rrrrrrrcnrrrVr..
.ccccccccncccVc..
.nnnnnnnnnnnnVn..
.DDDDDDDDDV!VSS..
.T!!!!!!!!!V!TT..
.SSSSSSSSSV!VSS..
.VVVVVVVVV!V!VV..
.iiiiirrcnirrVi..
.................
.................
)");
}

TEST(OperatorTables, StrictComparisonStaysWithinFamilies) {
    const classlib::ScopedValue strict(EngineOptionWord(), kOptionStrictCompare);
    // The numeric samples are all 2 and therefore equal. Date, Time and datetime form one family:
    // the datetime sample has the same day as the Date plus a time, so it is the greater.
    // Intervals, Booleans, texts and binaries compare only with their own type.
    EXPECT_EQ(Grid(Order), R"(
.................
.=...............
..=..............
...=======.......
...=======.......
...=======.......
...=======.......
...=======.......
...=======.......
...=======.......
..........=><....
..........<=<....
..........>>=....
.............=...
..............=..
...............=.
.................
)");
}

TEST(OperatorTables, LieAloneInAWritableSection) {
    // The module handle of the running program is the address at which its image is loaded, so the
    // headers can be read from there.
    const auto* image = reinterpret_cast<const std::uint8_t*>(GetModuleHandleW(nullptr));
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const std::span sections(IMAGE_FIRST_SECTION(headers), headers->FileHeader.NumberOfSections);
    const auto section = std::ranges::find_if(sections, [](const IMAGE_SECTION_HEADER& header) {
        // The size includes the terminating zero, so a section whose name merely begins with these
        // characters is not taken.
        return std::memcmp(header.Name, ".rCALC", sizeof ".rCALC") == 0;
    });
    // Has to stop the test, since the lines below dereference the iterator.
    ASSERT_NE(section, sections.end());
    EXPECT_EQ(image + section->VirtualAddress, reinterpret_cast<const std::uint8_t*>(&operatorTables));
    // Together with the start address checked above, the exact size leaves no room for other data
    // in the section.
    EXPECT_EQ(section->Misc.VirtualSize, 0x5000u);
    EXPECT_TRUE(section->Characteristics & IMAGE_SCN_MEM_WRITE);
}

}  // namespace
}  // namespace engine
