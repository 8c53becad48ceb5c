/*
 * Turns a folded word into its token number by binary search in a constant table that is checked
 * while compiling. Type names share the table and the number range with the other keywords, so a
 * caller tells them apart with IsTypeKeyword after the lookup.
 */
#include "engine/compiler/scanner/keywords.h"

#include <algorithm>

#include "engine/compiler/scanner/tokens.h"

namespace engine::compiler {
namespace {

struct Keyword {
    std::wstring_view text;
    int token;
};

constexpr int TokenOf(TypeKeyword keyword) {
    return static_cast<int>(keyword);
}

// The order is by character code and the spelling upper case, because the search compares with
// folded text as it stands. Two words may share a token: NUMBER and DECIMAL both give
// TypeKeyword::Decimal, which is 354.
constexpr Keyword kKeywords[] = {
    {L"ALIAS", TOK_ALIAS},
    {L"AND", TOK_AND},
    {L"ANDB", TOK_ANDB},
    {L"AS", TOK_AS},
    {L"BASE", TOK_BASE},
    {L"BEGIN", TOK_BEGIN},
    {L"BINARY", TOK_BINARY},
    {L"BOOLEAN", TokenOf(TypeKeyword::Boolean)},
    {L"BYREF", TOK_BYREF},
    {L"CALL", TOK_CALL},
    {L"CASE", TOK_CASE},
    {L"COMPARE", TOK_COMPARE},
    {L"CONST", TOK_CONST},
    {L"CONTINUE", TOK_CONTINUE},
    {L"CURRENCY", TokenOf(TypeKeyword::Currency)},
    {L"DATE", TokenOf(TypeKeyword::Date)},
    {L"DATETIME", TokenOf(TypeKeyword::DateTime)},
    {L"DECIMAL", TokenOf(TypeKeyword::Decimal)},
    {L"DECLARE", TOK_DECLARE},
    {L"DEFAULT", TOK_DEFAULT},
    {L"DIV", TOK_DIV},
    {L"DO", TOK_DO},
    {L"ELSE", TOK_ELSE},
    {L"ELSEIF", TOK_ELSEIF},
    {L"END", TOK_END},
    {L"EVENT", TOK_EVENT},
    {L"EXCEPTION", TOK_EXCEPTION},
    {L"EXIT", TOK_EXIT},
    {L"EXPLICIT", TOK_EXPLICIT},
    {L"EXPRESSION", TokenOf(TypeKeyword::Expression)},
    {L"FALSE", TOK_FALSE},
    {L"FEXP", TOK_FEXP},
    {L"FOR", TOK_FOR},
    {L"FOREACH", TOK_FOREACH},
    {L"FUNCTION", TOK_FUNCTION},
    {L"IF", TOK_IF},
    {L"IN", TOK_IN},
    {L"INCLUDE", TOK_INCLUDE},
    {L"INTEGER", TokenOf(TypeKeyword::Integer)},
    {L"INTERVAL", TokenOf(TypeKeyword::Interval)},
    {L"IS", TOK_IS},
    {L"LET", TOK_LET},
    {L"LIBRARY", TOK_LIBRARY},
    {L"LIKE", TOK_LIKE},
    {L"LOOP", TOK_LOOP},
    {L"MATCH", TOK_MATCH},
    {L"METHOD", TOK_METHOD},
    {L"MOD", TOK_MOD},
    {L"NAMEDOBJECT", TokenOf(TypeKeyword::NamedObject)},
    {L"NEXT", TOK_NEXT},
    {L"NIL", TOK_NIL},
    {L"NOT", TOK_NOT},
    {L"NOTB", TOK_NOTB},
    {L"NOTHING", TOK_NOTHING},
    {L"NUMBER", TokenOf(TypeKeyword::Decimal)},
    {L"OBJECT", TokenOf(TypeKeyword::Object)},
    {L"OFF", TOK_OFF},
    {L"ON", TOK_ON},
    {L"OPTION", TOK_OPTION},
    {L"OR", TOK_OR},
    {L"ORB", TOK_ORB},
    {L"POLAR", TOK_POLAR},
    {L"PRIVATE", TOK_PRIVATE},
    {L"PUBLIC", TOK_PUBLIC},
    {L"RAISE", TOK_RAISE},
    {L"REAL", TokenOf(TypeKeyword::Real)},
    {L"REM", TOK_REM},
    {L"RESIZE", TOK_RESIZE},
    {L"RESUME", TOK_RESUME},
    {L"SCAN", TOK_SCAN},
    {L"SELECT", TOK_SELECT},
    {L"SELF", TOK_SELF},
    {L"SET", TOK_SET},
    {L"SPREADSHEET", TOK_SPREADSHEET},
    {L"STATIC", TOK_STATIC},
    {L"STEP", TOK_STEP},
    {L"STOP", TOK_STOP},
    {L"STRING", TokenOf(TypeKeyword::String)},
    {L"SUB", TOK_SUB},
    {L"TEXT", TOK_TEXT},
    {L"THEN", TOK_THEN},
    {L"TIME", TokenOf(TypeKeyword::Time)},
    {L"TO", TOK_TO},
    {L"TRUE", TOK_TRUE},
    {L"TRY", TOK_TRY},
    {L"TYPE", TOK_TYPE},
    {L"UNTIL", TOK_UNTIL},
    {L"VARIABLE", TOK_VARIABLE},
    {L"VARIANT", TokenOf(TypeKeyword::Variant)},
    {L"WHILE", TOK_WHILE},
    {L"WITH", TOK_WITH},
    {L"XORB", TOK_XORB},
};

// An added word has to go in its sorted place and raise the count here. An unsorted table would
// make the binary search miss words that are present.
static_assert(std::size(kKeywords) == 92 && std::ranges::is_sorted(kKeywords, {}, &Keyword::text));

}  // namespace

int LookupKeyword(std::wstring_view foldedText) {
    // The search gives the first entry that is not less than the text, which need not be equal:
    // ANDA lands on ANDB and is turned down by the comparison, giving 0. A text that sorts after
    // XORB gives the end, which must be ruled out before the entry is read.
    const Keyword* found = std::ranges::lower_bound(kKeywords, foldedText, {}, &Keyword::text);
    return found != std::end(kKeywords) && found->text == foldedText ? found->token : 0;
}

}  // namespace engine::compiler
