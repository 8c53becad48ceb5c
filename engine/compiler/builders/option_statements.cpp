#include "engine/compiler/builders/option_statements.h"

#include "engine/compiler/builders/constant_folding.h"
#include "engine/compiler/options/compile_options.h"

namespace engine::compiler {
namespace {

/// The checks of one OPTION statement, in the order in which they apply.
class OptionStatement {
public:
    OptionStatement(ParseState& state, SourceOffset offset) : state_(state), offset_(offset) {
        state.BlameAt(offset);
    }

    void Claim(OnceOption option) {
        auto alreadySet = state_.options.alreadySet[static_cast<std::size_t>(option)];
        if (alreadySet) FailAt(offset_, EngineError::DuplicateOption);
        alreadySet = true;
    }

    std::int32_t Choice(std::int32_t value, std::int32_t lowest, std::int32_t highest) const {
        if (value < lowest || value > highest) FailAt(offset_, EngineError::BadOptionValue);
        return value;
    }

    std::int32_t ClaimChoice(OnceOption option, const TokenValue& number, std::int32_t lowest,
                             std::int32_t highest) {
        const std::int32_t value = EvalConstInt(number);
        Claim(option);
        return Choice(value, lowest, highest);
    }

    void Check(int setterResult) const {
        if (setterResult != 0) FailAt(offset_, EngineError::OptionNotAllowed);
    }

private:
    ParseState& state_;
    SourceOffset offset_;
};

}  // namespace

void OptionExplicit(ParseState& state, SourceOffset offset) {
    OptionStatement statement{state, offset};
    statement.Claim(OnceOption::Explicit);
    statement.Check(SetOptionExplicit(true));
    state.options.explicitDeclarations = true;
}

void OptionMatch(ParseState& state, SourceOffset offset) {
    OptionStatement statement{state, offset};
    statement.Claim(OnceOption::Match);
    statement.Check(SetOptionMatch(true));
}

void OptionCompare(ParseState& state, SourceOffset offset, bool text) {
    OptionStatement statement{state, offset};
    statement.Claim(OnceOption::Compare);
    statement.Check(SetOptionCompare(text));
}

void OptionCompareStrictness(ParseState& state, SourceOffset offset, const TokenValue& number) {
    OptionStatement statement{state, offset};
    statement.Check(SetOptionCompareStrict(statement.ClaimChoice(OnceOption::Strictness, number, 1, 2) == 2));
}

void OptionBase(ParseState& state, SourceOffset offset, const TokenValue& number) {
    OptionStatement statement{state, offset};
    state.options.arrayBase = statement.ClaimChoice(OnceOption::Base, number, 0, 1);
    statement.Check(SetOptionBase(state.options.arrayBase == 1));
}

void OptionBinary(ParseState& state, SourceOffset offset, const TokenValue& number) {
    OptionStatement statement{state, offset};
    statement.Check(SetOptionBinary(statement.ClaimChoice(OnceOption::Binary, number, 1, 2) == 1));
}

void OptionSpreadsheet(ParseState& state, SourceOffset offset, const TokenValue& number) {
    const OptionStatement statement{state, offset};
    const bool r1c1 = statement.Choice(EvalConstInt(number), 1, 2) == 2;
    statement.Check(SetOptionSpreadsheet(r1c1 ? kSpreadsheetCells | kSpreadsheetR1C1 : kSpreadsheetCells));
    state.scanner.flags.cellReferences = true;
    state.scanner.flags.cellNotation = r1c1 ? CellNotation::R1C1 : CellNotation::A1;
}

void OptionByKeyword(ParseState& state, SourceOffset offset, const TokenValue& name,
                     const TokenValue& number) {
    OptionStatement statement{state, offset};
    const auto set = [&](OnceOption option, std::int32_t highest) {
        statement.Check(
            SetOptionByKeyword(name.typeKeyword, statement.ClaimChoice(option, number, 1, highest)));
    };
    switch (name.typeKeyword) {
        case TypeKeyword::Date: return set(OnceOption::Date, kDateOptionCount);
        case TypeKeyword::Time: return set(OnceOption::Time, kTimeOptionCount);
        case TypeKeyword::Interval: return set(OnceOption::Interval, kTimeOptionCount);
        default: FailAt(offset, EngineError::Syntax);
    }
}

}  // namespace engine::compiler
