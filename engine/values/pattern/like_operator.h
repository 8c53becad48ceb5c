// The LIKE and MATCH operators.
//
// LIKE looks for its pattern anywhere in the subject's text, under the comparison options in force; a
// constant pattern is compiled once and kept in its node. MATCH is reserved for regular expressions, which
// the engine does not have: it converts its operands and answers false.
#pragma once

namespace engine {

class CLikeSearch;
class ValueAllocator;
struct CountedString;
struct ValueRecord;

bool LikeMatchText(const CountedString& subject, const CountedString& pattern);
bool ApplyLike(const ValueRecord& subject, const ValueRecord& pattern);
bool ApplyMatch(const ValueRecord& subject, const ValueRecord& pattern);

/// Builds a search for a constant pattern in the compile context's arena, under the current options. The
/// node that keeps it ends it with DestroyLikeConstant; GetPatternText gives the pattern back for an image.
CLikeSearch* CompileLikeConstant(const ValueAllocator& arena, const CountedString& pattern);
/// Always null: a constant MATCH pattern is not kept.
CLikeSearch* CompileMatchConstant(const ValueAllocator& arena, const CountedString& pattern);
/// Frees what the search holds on the heap; its own bytes go with the arena. Null is allowed.
void DestroyLikeConstant(CLikeSearch* search) noexcept;

bool MatchPrecompiledLike(const ValueRecord& subject, CLikeSearch& search);

}  // namespace engine
