// Reads a source text unit by unit. Carriage returns and form feeds are invisible wherever they stand, and
// the text ends at a NUL or a Ctrl-Z, where the cursor stays and keeps answering 0.
#pragma once

#include "engine/compiler/syntax/ast_node.h"
#include "syslayer/text/folding.h"

namespace engine::compiler {

class SourceCursor {
public:
    void SetSourceText(const wchar_t* text) { start_ = position_ = text; }

    /// The next unit as written, without consuming it.
    wchar_t PeekSourceChar() {
        while (*position_ == L'\r' || *position_ == L'\f') ++position_;
        return *position_ == kControlZ ? L'\0' : *position_;
    }

    wchar_t PeekFolded() { return syslayer::FoldChar(PeekSourceChar()); }

    wchar_t NextSourceChar() {
        const wchar_t unit = PeekSourceChar();
        if (unit != L'\0') ++position_;
        return unit;
    }

    /// Consumes the next unit when it folds to `folded`.
    bool Accept(wchar_t folded) {
        if (PeekFolded() != folded) return false;
        ++position_;
        return true;
    }

    void SkipBlanks() {
        while (Accept(L' ') || Accept(L'\t')) continue;
    }

    bool AtLineEnd() { return PeekSourceChar() == L'\n' || PeekSourceChar() == L'\0'; }

    /// Consumes the rest of the line with its line feed.
    void SkipLine() {
        while (!AtLineEnd()) ++position_;
        NextSourceChar();
    }

    SourceOffset CurrentCharOffset() const { return static_cast<SourceOffset>(position_ - start_); }
    const wchar_t* SourceAt(int delta = 0) const { return position_ + delta; }
    void SetSourcePos(const wchar_t* position) { position_ = position; }

private:
    static constexpr wchar_t kControlZ = 26;

    const wchar_t* start_ = nullptr;
    const wchar_t* position_ = nullptr;
};

}  // namespace engine::compiler
