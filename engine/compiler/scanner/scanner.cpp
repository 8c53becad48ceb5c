/*
 * Splits source text into tokens and leaves what the latest one carries in value_, which the next
 * scan clears. NextToken merges runs of statement ends, ScanToken drops comments and joins
 * continued lines, and ScanTokenOrComment picks a reader by the first folded character. The
 * readers gather characters in units_, copy texts into the syntax tree and report errors at the
 * start of the token. The grammar has to set flags before it asks for the token they affect, since
 * nothing is scanned ahead.
 */
#include "engine/compiler/scanner/scanner.h"

#include <utility>

#include "engine/compiler/scanner/identifier_text.h"
#include "engine/compiler/scanner/keywords.h"
#include "engine/compiler/scanner/tokens.h"
#include "engine/compiler/syntax/compile_error.h"
#include "engine/values/calendar/calendar_status.h"
#include "engine/values/calendar/grammar/calendar_parser.h"
#include "engine/values/numbers/number_scanner.h"
#include "engine/values/text/name_hash.h"

namespace engine::compiler {
namespace {

/// The longest identifier, bracketed name and date literal.
constexpr std::size_t kMaxTokenLength = 255;
constexpr int kMaxHexDigits = 8;

// What ScanTokenOrComment answers after it has skipped the rest of a line.
constexpr int kComment = -1;
// Both are negative, so they cannot be mistaken for a character code or for the 0 at the end.
constexpr int kContinuation = -2;

int StartToken(ParseMode mode) {
    switch (mode) {
        case ParseMode::Module:
        case ParseMode::PublicModule:
        case ParseMode::Method:
        case ParseMode::Event:
        case ParseMode::Property: return TOK_START_MODULE;
        case ParseMode::Expression: return TOK_START_EXPRESSION;
        case ParseMode::Statement: return TOK_START_STATEMENT;
        case ParseMode::Declarations: return TOK_START_DECLARATIONS;
    }
    return kInvalidToken;
}

/// The value of a hexadecimal digit, or -1.
int HexDigitValue(wchar_t folded) {
    if (syslayer::IsAsciiDigitW(folded)) return folded - L'0';
    return syslayer::IsInRange(folded, L'A', L'F') ? folded - L'A' + 10 : -1;
}

/// Reads the text of a date literal into the value. Answers its type, or Void when it does not parse.
TypeCode ParseCalendarLiteral(const std::wstring& text, TokenValue& value) {
    const auto typeIf = [](bool parsed, TypeCode type) { return parsed ? type : TypeCode::Void; };

    // A letter and a semicolon force the kind, and only I; gives an interval. The letters can be
    // compared directly because ScanDateLiteral has folded the text.
    if (text.size() >= 2 && text[1] == L';') {
        const wchar_t* rest = text.c_str() + 2;
        switch (text[0]) {
            case L'D': return typeIf(ParseDateText(value.date, rest), TypeCode::Date);
            case L'T': return typeIf(ParseTimeText(value.time, rest), TypeCode::Time);
            case L'S': return typeIf(ParseDateTimeText(value.dateTime, rest), TypeCode::DateTime);
            case L'I': return typeIf(ParseIntervalText(value.interval, rest), TypeCode::Interval);
            default: FailAt(value.offset, EngineError::BadDateTimeText);
        }
    }

    DateTimeValue parsed{};
    switch (ParseDateOrTimeText(parsed, text.c_str())) {
        case ParsedCalendarKind::Date: value.date = parsed.date; return TypeCode::Date;
        case ParsedCalendarKind::Time: value.time = parsed.time; return TypeCode::Time;
        case ParsedCalendarKind::DateTime: value.dateTime = parsed; return TypeCode::DateTime;
        default: return TypeCode::Void;
    }
}

}  // namespace

Scanner::Scanner(const wchar_t* text, ParseMode mode, SyntaxTree& tree, const Scopes& scopes,
                 ObjectNames& objects)
    : mode_(mode), tree_(tree), scopes_(scopes), objects_(objects) {
    // The cursor keeps the pointer and does not copy, so the text must outlive the scanner.
    cursor_.SetSourceText(text);
}

int Scanner::NextToken(bool deliverEnd) {
    if (std::exchange(startPending_, false)) return StartToken(mode_);

    for (;;) {
        int token = ScanToken();
        // The text A gives TOK_IDENT, then this made-up statement end, and on the next call 0,
        // because the cursor stays at the end and afterStatementEnd_ is now set.
        if (token == kEndOfText && !afterStatementEnd_) token = TOK_END_OF_STATEMENT;

        const bool isEnd = token == TOK_END_OF_STATEMENT;
        // The state is updated even when the statement end is swallowed, so a later call does not
        // deliver it. It starts as true, which drops blank lines at the top and makes an empty
        // text give 0 at once.
        const bool repeated = std::exchange(afterStatementEnd_, isEnd);
        if (!isEnd || (deliverEnd && !repeated && mode_ != ParseMode::Expression)) return token;
    }
}

/// A comment ends the statement, unless its line is the continuation of another.
int Scanner::ScanToken() {
    for (bool continued = false;;) {
        const int token = ScanTokenOrComment();
        if (token == kContinuation) {
            continued = true;
        } else if (token != kComment) {
            return token;
        } else if (!continued) {
            // The line feed was skipped together with the comment, so the statement end it stood
            // for has to be answered here.
            return TOK_END_OF_STATEMENT;
        }
    }
}

int Scanner::ScanTokenOrComment() {
    cursor_.SkipBlanks();
    // Clearing resets typeKeyword and unitObject, which not all readers set. The offset is taken
    // after the blanks, so it marks the token itself.
    value_ = {};
    value_.offset = cursor_.CurrentCharOffset();

    const wchar_t first = cursor_.PeekFolded();
    if (syslayer::IsAsciiDigitW(first)) return ScanNumberToken(TOK_NUMBER, false);
    // This comes before the identifier test, as H and N are letters too. The scanner never clears
    // this flag; that is up to the grammar.
    if (flags.numberPrefix) {
        if (cursor_.Accept(L'H')) return ScanHexDigits();
        if (cursor_.Accept(L'N')) return ScanNumberToken(TOK_PREFIXED_NUMBER, true);
    }
    return IsIdentifierStart(first) ? ScanIdentifier() : ScanSymbol(first);
}

int Scanner::ScanSymbol(wchar_t folded) {
    // Kept because "$" and "." may turn out to begin a longer token that must be read from its
    // first character.
    const wchar_t* start = cursor_.SourceAt();
    cursor_.NextSourceChar();

    switch (folded) {
        case L'\n': return TOK_END_OF_STATEMENT;
        case L'!':
        case L'\\':
            if (!cursor_.Accept(folded)) break;
            cursor_.SkipLine();
            return folded == L'!' ? kComment : kContinuation;
        case L'"':
        case L'\'': return ScanStringLiteral(folded);
        // In #[ the "#" is a token of its own and the bracket follows as another; otherwise a date
        // literal begins.
        case L'#': return OpensPoint() ? folded : ScanDateLiteral();
        case L'@':
            if (!OpensPoint()) flags.memberName = true;
            break;
        case L'[': return std::exchange(pointBracketPending_, false) ? folded : ScanBracketedName();
        case L'$': return ScanCellReference(start) ? int{TOK_CELL_REF} : folded;
        case L':': return cursor_.Accept(L':') ? int{TOK_DOUBLE_COLON} : folded;
        case L'<':
            if (cursor_.Accept(L'=')) return TOK_LE;
            if (cursor_.Accept(L'>')) return TOK_NE;
            break;
        case L'=':
            if (cursor_.Accept(L'<')) return TOK_LE;
            if (cursor_.Accept(L'>')) return TOK_GE;
            break;
        case L'>':
            // Tested before the operators, so a text line may itself begin with "=" or "<".
            if (flags.textBlock) return ScanTextLine();
            if (cursor_.Accept(L'<')) return TOK_NE;
            if (cursor_.Accept(L'=')) return TOK_GE;
            break;
        case L'.':
            if (syslayer::IsAsciiDigitW(cursor_.PeekFolded())) {
                // Steps back so that the number scanner sees the point of .5 as well.
                cursor_.SetSourcePos(start);
                return ScanNumberToken(TOK_NUMBER, false);
            }
            flags.memberName = true;
            break;
    }
    return folded;
}

bool Scanner::OpensPoint() {
    // The bracket is only peeked at. Assigning in both cases also clears a mark left by an earlier
    // symbol.
    return pointBracketPending_ = cursor_.PeekFolded() == L'[';
}

int Scanner::ScanIdentifier() {
    const wchar_t* start = cursor_.SourceAt();
    units_.clear();
    while (IsIdentifierPart(cursor_.PeekFolded())) {
        // Checked before appending: 255 characters pass and the next one fails.
        if (units_.size() == kMaxTokenLength) Fail(EngineError::SymbolTooLong);
        units_ += cursor_.NextSourceChar();
    }
    const FoldedName folded{units_};

    // Taken by this identifier whatever it spells, so after a "." even REM or END is a plain name.
    const bool isMember = std::exchange(flags.memberName, false);
    if (!isMember) {
        const int keyword = LookupKeyword(folded.View());
        if (keyword == TOK_REM) {
            cursor_.SkipLine();
            return kComment;
        }
        if (IsTypeKeyword(keyword)) {
            // No return here: a type name goes on to become a name, but skips the test for a cell
            // reference.
            value_.typeKeyword = static_cast<TypeKeyword>(keyword);
        } else if (keyword != 0) {
            return keyword;
        } else if (ScanCellReference(start)) {
            // The reference is read anew from the start and may reach past the identifier: in
            // R[-1]C the loop above stopped at the bracket.
            return TOK_CELL_REF;
        }
    }

    const AstName name{tree_.TextAlloc(units_), &tree_.InternSymbol(folded.View())};
    value_.name = name;
    return isMember ? int{TOK_IDENT} : ClassifyName(name);
}

int Scanner::ClassifyName(const AstName& name) {
    if (const int level = Scopes::FindWithName(name)) {
        // This overwrites the name in the union; the parameter stays valid because the caller
        // passes its own copy.
        value_.withLevel = level;
        return TOK_WITH_NAME;
    }
    value_.unitObject = objects_.IsUnitObjectName(name);
    if (value_.unitObject || objects_.IsEnvironmentObjectName(name)) return TOK_OBJECT_NAME;
    // Within function F, F = 1 sets the result while F(1) is a call, so a parenthesis ahead makes
    // it an ordinary identifier.
    return scopes_.IsOwnResultName(name) && !IsCallAhead() ? TOK_RESULT_NAME : TOK_IDENT;
}

bool Scanner::IsCallAhead() {
    cursor_.SkipBlanks();
    return cursor_.PeekFolded() == L'(';
}

bool Scanner::ScanCellReference(const wchar_t* start) {
    if (!flags.cellReferences) return false;
    const wchar_t* end = RecognizeCellReference(start, flags.cellNotation, value_.cell);
    // Without a match the cursor stays put, so the caller can go on with its own reading.
    if (end) cursor_.SetSourcePos(end);
    return end != nullptr;
}

int Scanner::ScanStringLiteral(wchar_t delimiter) {
    units_.clear();
    // A delimiter ends the string unless it is doubled; then the second one is a character of it.
    while (!cursor_.Accept(delimiter) || cursor_.PeekFolded() == delimiter) {
        // A string cannot run over a line end. From "a""b" the loop stores a, one quote and b.
        if (cursor_.AtLineEnd()) Fail(EngineError::UnterminatedString);
        units_ += cursor_.NextSourceChar();
    }
    value_.text = tree_.TextAlloc(units_);
    return Literal(TypeCode::String, TOK_STRING);
}

void Scanner::ReadEnclosed(const Enclosure& enclosure) {
    units_.clear();
    while (!cursor_.Accept(enclosure.closer)) {
        // The line end is tested before the length, so 255 characters without a closer count as
        // unterminated, not as too long.
        if (cursor_.AtLineEnd()) Fail(enclosure.unterminated);
        if (units_.size() == kMaxTokenLength) Fail(enclosure.tooLong);
        units_ += cursor_.NextSourceChar();
    }
}

int Scanner::ScanBracketedName() {
    ReadEnclosed({L']', EngineError::UnterminatedItemName, EngineError::ItemNameTooLong});
    value_.text = tree_.TextAlloc(units_);
    return TOK_BRACKET_NAME;
}

int Scanner::ScanTextLine() {
    units_.clear();
    while (!cursor_.AtLineEnd()) units_ += cursor_.NextSourceChar();
    // The line feed goes too, so no statement end follows a text line. A lone ">" gives just the
    // line break added below.
    cursor_.SkipLine();
    units_ += L"\r\n";
    value_.text = tree_.TextAlloc(units_);
    return TOK_TEXT_LINE;
}

int Scanner::ScanDateLiteral() {
    ReadEnclosed({L'#', EngineError::UnterminatedDateText, EngineError::DateTextTooLong});
    // Folds in place and cuts the text to the folded length.
    units_.resize(syslayer::FoldIdentifier(units_.data(), units_.c_str()));

    switch (const TypeCode type = ParseCalendarLiteral(units_, value_)) {
        case TypeCode::Date: return Literal(type, TOK_DATE_LITERAL);
        case TypeCode::Time: return Literal(type, TOK_TIME_LITERAL);
        case TypeCode::DateTime: return Literal(type, TOK_DATETIME_LITERAL);
        case TypeCode::Interval: return Literal(type, TOK_INTERVAL_LITERAL);
        default:
            // The error number is InvalidDate plus the calendar code, so the order of the
            // EngineError values matters here.
            Fail(static_cast<EngineError>(static_cast<int>(EngineError::InvalidDate) +
                                          static_cast<int>(dateTimeModuleCode)));
    }
}

int Scanner::ScanNumberToken(int token, bool decimal) {
    const NumberScanState number = ScanNumberText(cursor_.SourceAt(), decimal);
    // The number scanner reads the raw text without the cursor, which must then be moved by the
    // units used.
    cursor_.SetSourcePos(cursor_.SourceAt(static_cast<int>(number.used)));

    switch (number.kind) {
        case NumberKind::Integer: value_.integer = number.integer; return Literal(TypeCode::Int32, token);
        case NumberKind::Real: value_.real = number.real; return Literal(TypeCode::Real8, token);
        case NumberKind::Decimal:
            // The value holds only a pointer, so the digits move into the tree before the local
            // result is gone.
            value_.decimal = tree_.KeepDecimal(number.decimal);
            return Literal(TypeCode::Decimal, token);
        case NumberKind::Error: Fail(number.error);
        default: Fail(EngineError::Syntax);
    }
}

int Scanner::ScanHexDigits() {
    std::uint32_t bits = 0;
    for (int count = 0; HexDigitValue(cursor_.PeekFolded()) >= 0; ++count) {
        if (count == kMaxHexDigits) Fail(EngineError::HexConstantTooLong);
        // The unit comes back as written and is folded again. For 1F the steps give 1, then 1 * 16
        // + 15 = 31.
        bits = bits * 16 + HexDigitValue(syslayer::FoldChar(cursor_.NextSourceChar()));
    }
    // Eight digits fill all 32 bits, so FFFFFFFF becomes -1.
    value_.integer = static_cast<std::int32_t>(bits);
    return Literal(TypeCode::Int32, TOK_PREFIXED_NUMBER);
}

int Scanner::Literal(TypeCode type, int token) {
    value_.literalType = type;
    return token;
}

void Scanner::Fail(EngineError error) const {
    // The offset is that of the token's start: an unterminated string is reported at its opening
    // quote.
    FailAt(value_.offset, error);
}

}  // namespace engine::compiler
