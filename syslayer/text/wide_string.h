// The layer's names for operations on terminated UTF-16 text, under the C locale. Counts are in
// 16-bit units unless the name says bytes. Returned pointers point into the caller's text.
#pragma once

#include <cstddef>
#include <cstring>
#include <cwchar>

#include "syslayer/text/string_algorithms.h"

namespace syslayer {

// Measuring and stepping.
inline std::size_t WStrLen(const wchar_t* text) {
    return std::wcslen(text);
}
inline std::size_t WStrNLen(const wchar_t* text, std::size_t n) {
    return detail::BoundedLength(text, n);
}
inline const wchar_t* WStrPrevChar(const wchar_t* /*start*/, const wchar_t* position) {
    return position - 1;
}
inline const wchar_t* WStrNextChar(const wchar_t* position) {
    return position + 1;
}
inline const wchar_t* WStrAt(const wchar_t* position, std::size_t n) {
    return position + n;
}
inline wchar_t WStrCharAt(const wchar_t* position) {
    return *position;
}
inline wchar_t WStrEndUnit(const wchar_t* text) {
    return text[WStrLen(text)];
}
inline wchar_t WCharAt(const wchar_t* position) {
    return *position;
}
inline const wchar_t* WCharNext(const wchar_t* position) {
    return position + 1;
}
inline const wchar_t* WCharAdvance(const wchar_t* position, std::size_t n) {
    return position + n;
}
inline const wchar_t* WCharIndex(const wchar_t* position, std::size_t n) {
    return position + n;
}
constexpr std::size_t WCharSize() {
    return sizeof(wchar_t);
}
/// The bytes of the character at `position`; none for the terminator.
inline std::size_t WCharByteSize(const wchar_t* position) {
    return *position != 0 ? WCharSize() : 0;
}
/// The last whole unit before a byte offset; `position` itself for the offset 0.
inline const wchar_t* WCharAtByteOffset(const wchar_t* position, std::size_t byteOffset) {
    return byteOffset == 0 ? position : position + byteOffset / WCharSize() - 1;
}

// Searching. Null when there is no match; a unit of 0 finds the terminator.
inline const wchar_t* WStrChr(const wchar_t* text, wchar_t unit) {
    return std::wcschr(text, unit);
}
inline const wchar_t* WStrRChr(const wchar_t* text, wchar_t unit) {
    return std::wcsrchr(text, unit);
}
inline const wchar_t* WStrStr(const wchar_t* text, const wchar_t* part) {
    return std::wcsstr(text, part);
}
inline const wchar_t* WStrPBrk(const wchar_t* text, const wchar_t* set) {
    return std::wcspbrk(text, set);
}
inline const wchar_t* WStrFindAny(const wchar_t* text, const wchar_t* set) {
    return WStrPBrk(text, set);
}
const wchar_t* WStrFindAnyN(const wchar_t* text, const wchar_t* set, std::size_t n);
inline std::size_t WStrSpn(const wchar_t* text, const wchar_t* set) {
    return std::wcsspn(text, set);
}
inline std::size_t WStrCSpn(const wchar_t* text, const wchar_t* set) {
    return std::wcscspn(text, set);
}
wchar_t* WStrTok(wchar_t* text, const wchar_t* delimiters);
/// The first and the last unit that is not a space.
const wchar_t* WStrSkipSpaces(const wchar_t* text);
const wchar_t* WStrLastNonSpace(const wchar_t* text);
/// What follows the last backslash; the whole path when it has none.
const wchar_t* WPathFileName(const wchar_t* path);

// Comparing: the difference of the first differing units, taken as unsigned.
inline int WStrCompareN(const wchar_t* a, const wchar_t* b, std::size_t n) {
    return detail::Difference(a, b, n, detail::kUnsignedRank);
}
inline int WStrCompare(const wchar_t* a, const wchar_t* b) {
    return WStrCompareN(a, b, detail::kNoLimit);
}
inline int WStrNICmp(const wchar_t* a, const wchar_t* b, std::size_t n) {
    return detail::Difference(a, b, n, detail::kCaseBlindRank);
}
inline int WStrICmp(const wchar_t* a, const wchar_t* b) {
    return WStrNICmp(a, b, detail::kNoLimit);
}
inline int WStrCmpI(const wchar_t* a, const wchar_t* b) {
    return WStrICmp(a, b);
}

// Collation.
inline int WStrColl(const wchar_t* a, const wchar_t* b) {
    return std::wcscoll(a, b);
}
inline int WStrIColl(const wchar_t* a, const wchar_t* b) {
    return _wcsicoll(a, b);
}
inline int WStrNColl(const wchar_t* a, const wchar_t* b, std::size_t n) {
    return _wcsncoll(a, b, n);
}
inline int WStrNIColl(const wchar_t* a, const wchar_t* b, std::size_t n) {
    return _wcsnicoll(a, b, n);
}
inline std::size_t WStrXfrm(wchar_t* target, const wchar_t* source, std::size_t n) {
    return std::wcsxfrm(target, source, n);
}

// Copying. The bounded forms always terminate, so they need room for n + 1 units.
inline wchar_t* WStrCopy(wchar_t* target, const wchar_t* source) {
    return std::wcscpy(target, source);
}
inline wchar_t* WStrCopyN(wchar_t* target, const wchar_t* source, std::size_t n) {
    return detail::CopyBounded(target, source, n);
}
/// Returns the position after the copied terminator.
inline wchar_t* WStrCopyEnd(wchar_t* target, const wchar_t* source) {
    return WStrCopy(target, source) + WStrLen(source) + 1;
}
inline wchar_t* WStrAppend(wchar_t* target, const wchar_t* source) {
    return std::wcscat(target, source);
}
inline wchar_t* WStrNCat(wchar_t* target, const wchar_t* source, std::size_t n) {
    return std::wcsncat(target, source, n);
}
/// A copy for the caller to free(); null when memory runs out.
inline wchar_t* WStrDup(const wchar_t* text) {
    return _wcsdup(text);
}
inline void* CopyBytes(void* target, const void* source, std::size_t bytes) {
    return std::memmove(target, source, bytes);
}

// Changing in place.
inline wchar_t* WStrLwr(wchar_t* text) {
    return _wcslwr(text);
}
inline wchar_t* WStrUpr(wchar_t* text) {
    return _wcsupr(text);
}
inline wchar_t* WStrRev(wchar_t* text) {
    return _wcsrev(text);
}
inline wchar_t* WStrSet(wchar_t* text, wchar_t unit) {
    return _wcsset(text, unit);
}
inline wchar_t* WStrNSet(wchar_t* text, wchar_t unit, std::size_t n) {
    return _wcsnset(text, unit, n);
}
/// Cuts off the trailing spaces and returns the first unit after the leading ones.
wchar_t* WStrTrimSpaces(wchar_t* text);

// The bounded operations with their count in bytes.
inline wchar_t* WStrNCatBytes(wchar_t* target, const wchar_t* source, std::size_t bytes) {
    return WStrNCat(target, source, bytes / WCharSize());
}
inline wchar_t* WStrCopyNBytes(wchar_t* target, const wchar_t* source, std::size_t bytes) {
    return WStrCopyN(target, source, bytes / WCharSize());
}
inline wchar_t* WStrNSetBytes(wchar_t* text, wchar_t unit, std::size_t bytes) {
    return WStrNSet(text, unit, bytes / WCharSize());
}
inline int WStrNCmpBytes(const wchar_t* a, const wchar_t* b, std::size_t bytes) {
    return WStrCompareN(a, b, bytes / WCharSize());
}
inline int WStrNCmpBytesB(const wchar_t* a, const wchar_t* b, std::size_t bytes) {
    return WStrNCmpBytes(a, b, bytes);
}
inline int WStrNCollBytes(const wchar_t* a, const wchar_t* b, std::size_t bytes) {
    return WStrNColl(a, b, bytes / WCharSize());
}
inline int WStrNICollBytes(const wchar_t* a, const wchar_t* b, std::size_t bytes) {
    return WStrNIColl(a, b, bytes / WCharSize());
}

// Questions about multi-byte text that have one fixed answer for UTF-16.
constexpr int ReturnZeroA() {
    return 0;
}
constexpr int ReturnZeroB() {
    return 0;
}
constexpr int ReturnMinusOneA() {
    return -1;
}
constexpr int ReturnMinusOneB() {
    return -1;
}

}  // namespace syslayer
