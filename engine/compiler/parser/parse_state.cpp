/*
 * Sets up a parse from the engine's option words and feeds tokens to the parser. The options are
 * copied at construction, so a later change to the option words does not reach these copies by
 * itself.
 */
#include "engine/compiler/parser/parse_state.h"

#include "classlib/scope_exit.h"
#include "engine/values/state/option_word.h"

namespace engine::compiler {

ParseState::ParseState(CParseContext& owner, ParseEnvironment& outside, const wchar_t* text,
                       ParseMode parseMode, SourceOffset& errorOffset)
    : context(owner),
      environment(outside),
      tree(owner.Tree()),
      mode(parseMode),
      scopes(tree),
      scanner(text, parseMode, tree, scopes, outside),
      options{IsOptionSet(kOptionExplicit), !IsOptionSet(kOptionNoFolding), GetOptionBase(), {}},
      errorOffset_(errorOffset) {
    scanner.flags.cellReferences = IsOptionSet(kOptionCellReferences);
    scanner.flags.cellNotation = IsOptionSet(kOptionR1C1) ? CellNotation::R1C1 : CellNotation::A1;
}

// The guard runs on return and on a throw alike, so the blamed offset follows the scanner's
// current token.
int ParseState::NextToken(TokenValue& value) {
    // Also when the scanner runs out of memory, or the environment fails it.
    const classlib::ScopeExit blameToken{[this] { BlameAt(scanner.Value().offset); }};
    const int token = scanner.NextToken();
    value = scanner.Value();
    return token;
}

}  // namespace engine::compiler
