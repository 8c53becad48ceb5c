// The engine takes a name as the text of a counted string. MemberName is the parameter type that makes one
// from whatever the caller has, so each operation by name serves UTF-16 text, ANSI text and holders alike.
#pragma once

#include "styleimage/client/values/str_holder.h"

namespace styleimage::client {

class MemberName {
public:
    /// The units, with the NUL, that an ANSI name may take.
    static constexpr int kAnsiCapacity = 128;

    MemberName(const wchar_t* text) : holder_(text) {}
    /// Borrows the holder's block.
    MemberName(const CStrHolder& holder) { holder_.Attach(holder.block, HolderMode::Transient); }
    /// A name that is too long becomes empty, and so names nothing; cut short, it might name something else.
    MemberName(const char* text);

    const wchar_t* Text() const { return holder_.Text(); }

private:
    CStrHolder holder_;
};

}  // namespace styleimage::client
