/*
 * Checks joining of values in two forms. ApplyConcat writes the joined value into its left
 * operand, as text unless a binary operand asks for bytes. TryAppendInPlace extends a string
 * variable where it lies, or returns false and leaves the join to its caller. The tests compare
 * results, final types, errors and buffer addresses.
 */
#include "engine/values/operators/concatenation.h"

#include <gtest/gtest.h>

#include "classlib/scope_exit.h"
#include "engine/values/state/option_word.h"
#include "tests/engine/values/operators/sample_operands.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/values/scripted_object.h"

namespace engine {
namespace {

using namespace test;
using namespace std::string_view_literals;

// Takes both operands by value, because ApplyConcat overwrites the left one, and copies the bytes
// out before that operand is destroyed.
std::string JoinedBytes(ValueHolder left, ValueHolder right) {
    ApplyConcat(left, right);
    EXPECT_EQ(left.type, OwnedTypeWord(TypeCode::Binary));
    return {left.binary.View().begin(), left.binary.View().end()};
}

TEST(Concatenation, JoinsTheTextsOfAnyOperands) {
    ValueHolder variable = String(L"ab");
    struct {
        ValueHolder left, right;
        std::wstring outcome;
    } rows[] = {
        {Integer(1), Real(2.5), L"string 12.5"},
        {{}, Boolean(true), L"string TRUE"},
        {String(L"a\0"sv), String(L"\0b"sv), std::wstring(L"string a\0\0b"sv)},
        {ReferenceTo(variable), ReferenceTo(variable), L"string abab"},
        {ReferenceTo(variable), {}, L"string ab"},
        {String(L"a"), Sample(TypeCode::AssocArray), L"error 94"},
        {Integer(1), BinaryOf("a"), L"error 94"},
    };
    for (auto& [left, right, outcome] : rows) {
        EXPECT_EQ(OutcomeOf(ApplyConcat, left, right), outcome);
        // The result must own its text even where nothing was added, as in the row that joins a
        // reference with an empty value.
        EXPECT_FALSE(left.type.BorrowsPayload()) << outcome;
    }
    EXPECT_EQ(TextOf(variable), L"ab");
}

TEST(Concatenation, ABinaryMakesBytesOfBothSides) {
    EXPECT_EQ(JoinedBytes(BinaryOf("\1\2"), {}), "\1\2");
    EXPECT_EQ(JoinedBytes(String(L"あ"), BinaryOf("\1")), "\x82\xA0\1");
    const classlib::ScopedValue wideBytes(EngineOptionWord(), 0u);
    // With the option word at 0 the text gives its UTF-16 bytes, 41 00, instead of a multibyte
    // form. The sv suffix keeps the final zero byte, which a plain literal would lose.
    EXPECT_EQ(JoinedBytes(BinaryOf("\1\2"), String(L"A")), "\1\2A\0"sv);
}

TEST(Concatenation, LeaksNothingWhenMemoryRunsOut) {
    ExpectNoLeakUnderFailure([] {
        // The chain covers three joins: integer with text gives text, that text with bytes gives
        // bytes, and bytes with text stay bytes.
        ValueHolder joined = Integer(1), text = String(L"a text that outgrows the block");
        ValueHolder reference = ReferenceTo(text), bytes = BinaryOf("bytes");
        ApplyConcat(joined, reference);
        ApplyConcat(joined, bytes);
        ApplyConcat(joined, text);
    });
}

TEST(Concatenation, AppendsToAVariableWithoutCopyingItEachTime) {
    const TypeDescriptor type(TypeCode::String);
    ValueHolder variable;
    InitDeclaredValue(variable, &type);
    int moves = 0;
    for (int i = 0; i < 10000; ++i) {
        const CountedString* before = variable.string;
        ASSERT_TRUE(TryAppendInPlace(variable, Integer(7)));
        // The old address is only compared, never read, since the append may have freed that
        // buffer.
        moves += variable.string != before;
    }
    // Growth must be proportional to the length: adding half each time takes about 23 moves to
    // reach 10000 units, while fixed small steps would take far more.
    EXPECT_LT(moves, 40);
    EXPECT_EQ(variable.type, OwnedTypeWord(TypeCode::String).With(kDeclaredBit));

    ValueHolder itself;
    CopyValue(itself, variable);
    ASSERT_TRUE(TryAppendInPlace(variable, itself));
    // The failed append must leave the 10000 + 10000 sevens of the previous step untouched.
    EXPECT_ENGINE_ERROR(CannotConvert, TryAppendInPlace(variable, Sample(TypeCode::AssocArray)));
    EXPECT_EQ(TextOf(variable), std::wstring(20000, L'7'));
}

TEST(Concatenation, AppendInPlaceDeclinesWhatNeedsAnAssignment) {
    TypeDescriptor type(TypeCode::String);
    // Set before InitDeclaredValue is handed the descriptor, so that the variable is declared with
    // the fixed length.
    type.fixedLength = 4;
    ValueHolder fixed, number = Integer(1), text = String(L"a");
    InitDeclaredValue(fixed, &type);
    EXPECT_FALSE(TryAppendInPlace(fixed, text));
    EXPECT_FALSE(TryAppendInPlace(number, text));
    EXPECT_FALSE(TryAppendInPlace(text, BinaryOf("b")));
    EXPECT_FALSE(TryAppendInPlace(text, ReferenceTo(number)));
}

}  // namespace
}  // namespace engine
