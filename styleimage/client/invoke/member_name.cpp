/*
 * Converts an ANSI name in a fixed stack buffer; if the conversion answers 0, the holder is left
 * as constructed.
 */
#include "styleimage/client/invoke/member_name.h"

#include "standins/qvmisc32/qvmisc32.h"

namespace styleimage::client {

MemberName::MemberName(const char* text) {
    wchar_t wide[kAnsiCapacity];
    if (qvmisc::AnsiToUnicode(text, qvmisc::kTerminated, wide, kAnsiCapacity, 0) != 0)
        holder_.InitFromText(wide);
}

}  // namespace styleimage::client
