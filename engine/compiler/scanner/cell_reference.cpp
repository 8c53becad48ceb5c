/*
 * Recognizes a spreadsheet cell reference at the start of a text, in the A1 or the R1C1 form, and
 * answers the position after it. RecognizeCellReference tries three steps in an order set by the
 * notation, and the Step that comes back decides whether to start over with the next form, go on,
 * finish or give up. A CellReader carries the position and the half-built address from the row
 * step to the column step.
 */
#include "engine/compiler/scanner/cell_reference.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/compiler/scanner/identifier_text.h"
#include "syslayer/text/folding.h"

namespace engine::compiler {
namespace {

constexpr int kMaxCellNumber = 32767;
constexpr int kMaxLetteredColumn = 256;  // IV
constexpr int kLetterCount = 26;

enum class Step {
    NoMatch,      ///< Try the next form from the start.
    PartMatched,  ///< The next step goes on from here.
    Complete,
    Refused,  ///< No reference in any form.
};

/// The row or the column of the R1C1 form. A bare letter is the relative offset 0.
struct Coordinate {
    enum class Form { Bare, Absolute, Bracketed };

    Form form = Form::Bare;
    std::int16_t number = 0;
};

class CellReader {
public:
    explicit CellReader(const wchar_t* start) : position_(start) {}

    const wchar_t* Position() const { return position_; }
    const CellAddress& Address() const { return address_; }

    Step ReadA1();
    Step ReadRow();
    Step ReadColumn();

private:
    // Folded, so that lower-case letters match as well.
    wchar_t Peek() const { return syslayer::FoldChar(*position_); }
    bool Accept(wchar_t folded);
    void SkipBlanks();
    int ReadLetter();
    int ReadDigits();
    std::optional<Coordinate> ReadCoordinate();
    Step EndAfter(const Coordinate& coordinate) const;

    const wchar_t* position_;
    // Starts as the R1C1 offset 0 in both directions, so a lone row or column leaves the other one
    // at the current cell.
    CellAddress address_{.r1c1 = true, .columnRelative = true, .rowRelative = true, .column = 0, .row = 0};
};

bool CellReader::Accept(wchar_t folded) {
    if (Peek() != folded) return false;
    ++position_;
    return true;
}

void CellReader::SkipBlanks() {
    while (Accept(L' ') || Accept(L'\t')) continue;
}

/// 1 for A up to 26 for Z, or 0 when no letter follows.
int CellReader::ReadLetter() {
    const wchar_t letter = Peek();
    if (!syslayer::IsAsciiUpperW(letter)) return 0;
    ++position_;
    return letter - L'A' + 1;
}

/// 0 without digits; every number that is too large gives kMaxCellNumber + 1.
int CellReader::ReadDigits() {
    int number = 0;
    for (; syslayer::IsAsciiDigitW(Peek()); ++position_) {
        // Clamping at each digit keeps a long run from overflowing: from 32768, one more 9 makes
        // 327689, which is cut back to 32768.
        number = std::min(number * 10 + (Peek() - L'0'), kMaxCellNumber + 1);
    }
    return number;
}

Step CellReader::ReadA1() {
    const bool columnAbsolute = Accept(L'$');
    // After a leading `$` no R1C1 form can fit, so a failure is final.
    const Step failure = columnAbsolute ? Step::Refused : Step::NoMatch;

    int column = ReadLetter();
    if (column == 0) return Step::Refused;
    // AB gives 1 * 26 + 2 = 28. RC gives 471, beyond the last column, and so is left to the R1C1
    // form.
    if (const int second = ReadLetter()) column = column * kLetterCount + second;
    if (column > kMaxLetteredColumn) return failure;

    const bool rowAbsolute = Accept(L'$');
    const int row = ReadDigits();
    if (row == 0 || row > kMaxCellNumber) return Step::Refused;
    // R1C1 reads at first as column R, row 1; the C that follows sends it on to the next form.
    if (IsIdentifierPart(Peek())) return failure;

    address_ = {false, !columnAbsolute, !rowAbsolute, static_cast<std::int16_t>(column),
                static_cast<std::int16_t>(row)};
    return Step::Complete;
}

// No value means a malformed coordinate, while a missing one is a valid bare form. Plain numbers
// run from 1 to 32767; brackets also allow 0 and a sign, so `[ - 3 ]` gives -3.
std::optional<Coordinate> CellReader::ReadCoordinate() {
    if (syslayer::IsAsciiDigitW(Peek())) {
        const int number = ReadDigits();
        if (number == 0 || number > kMaxCellNumber) return std::nullopt;
        return Coordinate{Coordinate::Form::Absolute, static_cast<std::int16_t>(number)};
    }
    if (!Accept(L'[')) return Coordinate{};

    SkipBlanks();
    const int sign = Accept(L'-') ? -1 : 1;
    SkipBlanks();
    // Needed because ReadDigits answers 0 for no digits too, and `[0]` is valid.
    if (!syslayer::IsAsciiDigitW(Peek())) return std::nullopt;
    const int distance = ReadDigits();
    SkipBlanks();
    if (distance > kMaxCellNumber || !Accept(L']')) return std::nullopt;
    return Coordinate{Coordinate::Form::Bracketed, static_cast<std::int16_t>(sign * distance)};
}

/// A reference must not run on into an identifier.
Step CellReader::EndAfter(const Coordinate& coordinate) const {
    // A closing bracket ends the reference by itself. Otherwise Rate is no match after its bare R,
    // while R12x is refused outright.
    if (coordinate.form == Coordinate::Form::Bracketed || !IsIdentifierPart(Peek())) return Step::Complete;
    return coordinate.form == Coordinate::Form::Bare ? Step::NoMatch : Step::Refused;
}

Step CellReader::ReadRow() {
    if (!Accept(L'R')) return Step::NoMatch;
    const std::optional<Coordinate> row = ReadCoordinate();
    if (!row) return Step::Refused;
    address_.row = row->number;
    address_.rowRelative = row->form != Coordinate::Form::Absolute;
    // With a C next, the column step must follow at once from this position.
    return Peek() == L'C' ? Step::PartMatched : EndAfter(*row);
}

Step CellReader::ReadColumn() {
    if (!Accept(L'C')) return Step::NoMatch;
    const std::optional<Coordinate> column = ReadCoordinate();
    if (!column) return Step::Refused;
    address_.column = column->number;
    address_.columnRelative = column->form != Coordinate::Form::Absolute;
    return EndAfter(*column);
}

using Steps = std::array<Step (CellReader::*)(), 3>;

// The order settles ambiguous texts: C5 is column 3, row 5 here, but the whole-number column 5
// under R1C1. ReadRow must stand directly before ReadColumn in both lists.
constexpr Steps kA1First{&CellReader::ReadA1, &CellReader::ReadRow, &CellReader::ReadColumn};
constexpr Steps kR1C1First{&CellReader::ReadRow, &CellReader::ReadColumn, &CellReader::ReadA1};

}  // namespace

const wchar_t* RecognizeCellReference(const wchar_t* start, CellNotation notation, CellAddress& address) {
    CellReader reader{start};
    for (const auto step : notation == CellNotation::A1 ? kA1First : kR1C1First) {
        switch ((reader.*step)()) {
            // A fresh reader drops the partial address along with the position.
            case Step::NoMatch: reader = CellReader{start}; break;
            case Step::PartMatched: break;
            // The only place that writes the caller's address, which stays untouched when the
            // answer is null.
            case Step::Complete: address = reader.Address(); return reader.Position();
            case Step::Refused: return nullptr;
        }
    }
    return nullptr;
}

}  // namespace engine::compiler
