// Turns the source text into tokens, one for each call. Characters are compared after folding, so case and
// width never matter, while names and strings keep the units as written. A token is one of the numbers of
// tokens.h, the code of a single character, or 0 at the end.
//
// What an identifier is depends on where the parser stands: the scanner consults the scopes and the
// registered objects, and the grammar steers it through `flags`. Errors are thrown as CompileError.
#pragma once

#include <string>
#include <string_view>

#include "engine/compiler/scanner/cell_reference.h"
#include "engine/compiler/scanner/object_names.h"
#include "engine/compiler/scanner/source_cursor.h"
#include "engine/compiler/scanner/token_value.h"
#include "engine/compiler/syntax/parse_mode.h"
#include "engine/compiler/syntax/scopes.h"
#include "engine/compiler/syntax/syntax_tree.h"
#include "engine/values/errors/engine_error.h"

namespace engine::compiler {

struct ScanFlags {
    bool numberPrefix = false;  ///< An "&" was read, so H or N starts a number.
    bool textBlock = false;     ///< ">" starts a text line.
    bool memberName = false;    ///< The next identifier is a plain name, whatever it spells.
    bool cellReferences = false;
    CellNotation cellNotation = CellNotation::A1;
};

class Scanner {
public:
    Scanner(const wchar_t* text, ParseMode mode, SyntaxTree& tree, const Scopes& scopes,
            ObjectNames& objects);

    /// First the token that tells the grammar the mode, then those of the text. A run of statement ends
    /// comes as one, and one always stands before the end of a text that has tokens at all.
    int NextToken(bool deliverEnd = true);

    /// The value of the last token.
    const TokenValue& Value() const { return value_; }

    ScanFlags flags;

private:
    /// What ends a run of raw characters, and what is wrong when that is not found.
    struct Enclosure {
        wchar_t closer;
        EngineError unterminated;
        EngineError tooLong;
    };

    int ScanToken();
    int ScanTokenOrComment();
    int ScanSymbol(wchar_t folded);
    int ScanIdentifier();
    int ClassifyName(const AstName& name);
    bool ScanCellReference(const wchar_t* start);
    bool OpensPoint();
    bool IsCallAhead();

    int ScanStringLiteral(wchar_t delimiter);
    int ScanBracketedName();
    int ScanTextLine();
    int ScanDateLiteral();
    int ScanNumberToken(int token, bool decimal);
    int ScanHexDigits();
    void ReadEnclosed(const Enclosure& enclosure);
    int Literal(TypeCode type, int token);

    [[noreturn]] void Fail(EngineError error) const;

    SourceCursor cursor_;
    ParseMode mode_;
    SyntaxTree& tree_;
    const Scopes& scopes_;
    ObjectNames& objects_;

    TokenValue value_{};
    std::wstring units_;  ///< The characters of the token being read.
    bool startPending_ = true;
    bool afterStatementEnd_ = true;
    bool pointBracketPending_ = false;  ///< The next "[" opens a point, not a name.
};

}  // namespace engine::compiler
