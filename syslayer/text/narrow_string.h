// The layer's names for operations on terminated narrow text. They work on bytes, not on characters
// (code_page.h has the searches that know about trail bytes), and under the C locale, which the
// programs never leave. Returned pointers point into the caller's text.
#pragma once

#include <cstddef>
#include <cstring>

#include "syslayer/text/string_algorithms.h"

namespace syslayer {

// Measuring and stepping.
inline std::size_t StrLen(const char* text) {
    return std::strlen(text);
}
inline std::size_t StrNLen(const char* text, std::size_t n) {
    return detail::BoundedLength(text, n);
}
inline const char* StrPrevChar(const char* /*start*/, const char* position) {
    return position - 1;
}
inline const char* StrNextChar(const char* position) {
    return position + 1;
}
inline const char* StrAt(const char* position, std::size_t n) {
    return position + n;
}
inline char StrCharAt(const char* position) {
    return *position;
}

// Searching. Null when there is no match; a byte of 0 finds the terminator.
inline const char* StrChr(const char* text, char byte) {
    return std::strchr(text, byte);
}
inline const char* StrRChr(const char* text, char byte) {
    return std::strrchr(text, byte);
}
inline const char* StrStr(const char* text, const char* part) {
    return std::strstr(text, part);
}
inline const char* StrPBrk(const char* text, const char* set) {
    return std::strpbrk(text, set);
}
inline const char* StrFindAny(const char* text, const char* set) {
    return StrPBrk(text, set);
}
inline std::size_t StrSpn(const char* text, const char* set) {
    return std::strspn(text, set);
}
inline std::size_t StrCSpn(const char* text, const char* set) {
    return std::strcspn(text, set);
}
inline char* StrTok(char* text, const char* delimiters) {
    return std::strtok(text, delimiters);
}

/// Difference of the first differing bytes, which this function alone takes as signed.
inline int StrCompare(const char* a, const char* b) {
    return detail::Difference(a, b, detail::kNoLimit,
                              [](char c) -> int { return static_cast<signed char>(c); });
}
inline int StrNCmp(const char* a, const char* b, std::size_t n) {
    return detail::Difference(a, b, n, detail::kUnsignedRank);
}
inline int StrNICmp(const char* a, const char* b, std::size_t n) {
    return detail::Difference(a, b, n, detail::kCaseBlindRank);
}
inline int StrICmp(const char* a, const char* b) {
    return StrNICmp(a, b, detail::kNoLimit);
}
inline int StrCmpI(const char* a, const char* b) {
    return StrICmp(a, b);
}

// Collation.
inline int StrColl(const char* a, const char* b) {
    return std::strcoll(a, b);
}
inline int StrIColl(const char* a, const char* b) {
    return _stricoll(a, b);
}
inline int StrNColl(const char* a, const char* b, std::size_t n) {
    return _strncoll(a, b, n);
}
inline int StrNIColl(const char* a, const char* b, std::size_t n) {
    return _strnicoll(a, b, n);
}
inline std::size_t StrXfrm(char* target, const char* source, std::size_t n) {
    return std::strxfrm(target, source, n);
}

// Copying. The bounded forms always terminate, so they need room for n + 1 bytes.
inline char* StrCopy(char* target, const char* source) {
    return std::strcpy(target, source);
}
inline char* StrCopyN(char* target, const char* source, std::size_t n) {
    return detail::CopyBounded(target, source, n);
}
inline char* StrAppend(char* target, const char* source) {
    return std::strcat(target, source);
}
inline char* StrNCat(char* target, const char* source, std::size_t n) {
    return std::strncat(target, source, n);
}
/// A copy for the caller to free(); null when memory runs out.
inline char* StrDup(const char* text) {
    return _strdup(text);
}

// Changing in place.
inline char* StrLwr(char* text) {
    return _strlwr(text);
}
inline char* StrUpr(char* text) {
    return _strupr(text);
}
inline char* StrRev(char* text) {
    return _strrev(text);
}
inline char* StrSet(char* text, char byte) {
    return _strset(text, byte);
}
inline char* StrNSet(char* text, char byte, std::size_t n) {
    return _strnset(text, byte, n);
}

// Messages of the run-time library, in its per-thread buffer.
inline const char* StrError(int errorNumber) {
    return std::strerror(errorNumber);
}
/// "prefix: message of the last error" and a line feed.
inline const char* StrErrorMsg(const char* prefix) {
    return _strerror(prefix);
}

}  // namespace syslayer
