// Array literals and named arguments, which are both lists of keyed elements. An element without a key of
// its own takes the array base plus the number of such elements before it.
#pragma once

#include "engine/compiler/builders/fragments.h"
#include "engine/compiler/parser/parse_state.h"

namespace engine::compiler {

AstElement* MakeElement(ParseState& state, SourceOffset offset, AstExpr* value);
AstElement* MakeKeyedElement(ParseState& state, SourceOffset offset, const WrittenKey& key, AstExpr* value);

GrowingElements BeginElements(ParseState& state, const WrittenElement& first);
/// Adds the element after a comma. An omitted element, on either side of it, is nil.
GrowingElements AddElement(ParseState& state, GrowingElements list, SourceOffset commaOffset,
                           const WrittenElement& written);
AstExpr* MakeArrayLiteral(ParseState& state, SourceOffset offset, const GrowingElements& list);

AstExpr* MakeNamedArguments(ParseState& state, SourceOffset offset, const AstList<AstElement>& elements);

}  // namespace engine::compiler
