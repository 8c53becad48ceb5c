#include "tests/fuzz/harness/mutation.h"

#include <algorithm>
#include <cstring>

#include "tests/support/macro/macro_runner.h"

namespace fuzz {
namespace {

struct Piece {
    std::size_t start;
    std::size_t size;

    std::string_view In(std::string_view text) const { return text.substr(start, size); }
};

void Replace(std::string& text, Piece piece, std::string_view with) {
    text.replace(piece.start, piece.size, with);
}

std::string Repeated(std::string_view text, Random& random) {
    constexpr std::size_t kFew = 4, kMany = 300, kRarely = 8;
    std::size_t count = 2 + random.Below(random.OneIn(kRarely) ? kMany : kFew);
    std::string result;
    while (count-- > 0 && result.size() < kMaxInputSize) result += text;
    return result;
}

// Bytes.

constexpr std::uint32_t kEdgeWords[] = {0,          1,          2,          0x7F,       0x80,
                                        0xFF,       0x100,      0x7FFF,     0x8000,     0xFFFF,
                                        0x10000,    0x0AAAAAAB, 0x20000000, 0x40000000, 0x7FFFFFFF,
                                        0x80000000, 0x80000001, 0xFFFFFFFC, 0xFFFFFFFE, 0xFFFFFFFF};
/// Type codes, node kinds and counts are below this.
constexpr std::size_t kSmall = 40;

Piece AnyBytes(std::string_view bytes, Random& random) {
    const std::size_t start = random.Below(bytes.size());
    const std::size_t size =
        random.OneIn(2) ? 1 + random.Below(kSmall) : sizeof(std::uint32_t) << random.Below(4);
    return {start, std::min(size, bytes.size() - start)};
}

/// Most bytes are the zero upper ends of small fields, so this looks for the lower end of one.
std::size_t AnyField(std::string_view bytes, Random& random) {
    std::size_t at = random.Below(bytes.size());
    for (int steps = random.Below(sizeof(std::uint32_t) + 2); steps > 0 && at > 0 && bytes[at] == 0; --steps)
        --at;
    return at;
}

void Overwrite(std::string& bytes, std::size_t at, std::string_view with) {
    with.copy(&bytes[at], bytes.size() - at);
}

// Text.

enum class TokenKind { Name, Keyword, Number, Blank, Other };

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool IsLower(char byte) {
    return byte >= 'a' && byte <= 'z';
}

bool IsWordByte(char byte) {
    return IsDigit(byte) || IsLower(byte | ' ') || byte == '_' || byte == '%' || byte == '$';
}

bool IsTrailByte(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// A word, or else one character.
Piece TokenAt(std::string_view text, std::size_t at) {
    if (text.empty()) return {};
    const auto continues = IsWordByte(text[at]) ? IsWordByte : IsTrailByte;
    std::size_t start = at, end = at + 1;
    while (start > 0 && continues(text[IsWordByte(text[at]) ? start - 1 : start])) --start;
    while (end < text.size() && continues(text[end])) ++end;
    return {start, end - start};
}

TokenKind KindOf(std::string_view token) {
    if (token.empty() || token == " " || token == "\n") return TokenKind::Blank;
    if (IsDigit(token[0])) return TokenKind::Number;
    if (!IsWordByte(token[0])) return TokenKind::Other;
    return std::ranges::any_of(token, IsLower) ? TokenKind::Name : TokenKind::Keyword;
}

/// One that suits if a few tries find it.
template <class Suits>
Piece FindToken(std::string_view text, Random& random, Suits suits) {
    constexpr int kTries = 12;
    Piece token;
    for (int tries = 0; tries < kTries; ++tries) {
        token = TokenAt(text, random.Below(text.size()));
        if (suits(KindOf(token.In(text)))) break;
    }
    return token;
}

Piece AnyToken(std::string_view text, Random& random) {
    return FindToken(text, random, [](TokenKind kind) { return kind != TokenKind::Blank; });
}

Piece AnyOperand(std::string_view text, Random& random) {
    return FindToken(text, random,
                     [](TokenKind kind) { return kind == TokenKind::Name || kind == TokenKind::Number; });
}

Piece TokenOfKind(std::string_view text, TokenKind wanted, Random& random) {
    return FindToken(text, random, [wanted](TokenKind kind) { return kind == wanted; });
}

/// With its line end. An indented one if a few tries find it, since those can move about.
Piece AnyLine(std::string_view text, Random& random) {
    constexpr int kTries = 3;
    std::size_t start = 0;
    for (int tries = 0; tries < kTries && !text.substr(start).starts_with(' '); ++tries) {
        start = text.substr(0, random.Below(text.size())).rfind('\n') + 1;
    }
    return {start, std::min(text.find('\n', start), text.size() - 1) + 1 - start};
}

constexpr const char* kEdgeNumbers[] = {"0",
                                        "1",
                                        "2",
                                        "12",
                                        "24",
                                        "31",
                                        "38",
                                        "60",
                                        "99",
                                        "127",
                                        "128",
                                        "255",
                                        "308",
                                        "9999",
                                        "10000",
                                        "32767",
                                        "32768",
                                        "65536",
                                        "999999999",
                                        "2147483647",
                                        "2147483648",
                                        "4294967295",
                                        "4294967296",
                                        "922337203685477",
                                        "9223372036854775808",
                                        "99999999999999999999999999999999999999"};

std::string AnyCharacter(Random& random) {
    // ASCII; kana; wide and half-width forms; anything.
    constexpr std::pair<wchar_t, std::size_t> kRanges[] = {
        {0, 0x80}, {0x20, 0x5F}, {0x3000, 0x100}, {0xFF00, 0x100}, {0, 0x10000}};
    const auto [first, count] = random.Pick(kRanges);
    return test::ToUtf8(std::wstring(1, first + random.Below(count)));
}

}  // namespace

void MutateBytes(std::string& bytes, std::string_view donor, Random& random) {
    enum Change { FlipBit, AnyByte, SmallByte, Step, EdgeWord, CopyOver, CopyFromDonor, Resize, kCount };
    enum Resizing { Cut, Remove, Insert, Repeat, kResizingCount };
    constexpr int kLargestStep = 4;
    if (bytes.empty()) bytes = donor;
    if (bytes.empty()) return;

    const std::size_t at = AnyField(bytes, random);
    switch (random.Below(kCount)) {
        case FlipBit: bytes[at] ^= 1 << random.Below(CHAR_BIT); return;
        case AnyByte: bytes[at] = random.Next(); return;
        case SmallByte: bytes[at] = random.Below(kSmall); return;
        case Step: bytes[at] += random.Below(2 * kLargestStep + 1) - kLargestStep; return;
        case EdgeWord:
            return Overwrite(bytes, at,
                             {reinterpret_cast<const char*>(&random.Pick(kEdgeWords)), sizeof kEdgeWords[0]});
        case CopyOver: return Overwrite(bytes, at, std::string(AnyBytes(bytes, random).In(bytes)));
        case CopyFromDonor: return Overwrite(bytes, at, AnyBytes(donor, random).In(donor));
    }
    const Piece piece = AnyBytes(bytes, random);
    switch (random.Below(kResizingCount)) {
        case Cut: return bytes.resize(at);
        case Remove: return Replace(bytes, piece, "");
        case Insert: return Replace(bytes, {at, 0}, AnyBytes(donor, random).In(donor));
        case Repeat: return Replace(bytes, piece, Repeated(piece.In(bytes), random));
    }
}

void MutateText(std::string& text, std::string_view donor, std::span<const std::string> phrases,
                Random& random) {
    enum Change {
        OwnKind,
        OwnName,
        DonorKind,
        Phrase,
        EdgeNumber,
        OwnLine,
        DonorLine,
        RemoveLine,
        Damage,
        kCount
    };
    enum Damaging { Cut, Remove, Insert, InsertCharacter, Repeat, RepeatRun, kDamagingCount };

    const Piece token = AnyToken(text, random);
    const TokenKind kind = KindOf(token.In(text));
    const auto insertLineOf = [&](std::string_view source) {
        const std::string line(AnyLine(source, random).In(source));
        Replace(text, {AnyLine(text, random).start, 0}, line);
    };
    const auto replaceOperand = [&](std::string_view with) { Replace(text, AnyOperand(text, random), with); };
    switch (random.Below(kCount)) {
        case OwnKind: return Replace(text, token, TokenOfKind(text, kind, random).In(text));
        case OwnName: return replaceOperand(TokenOfKind(text, TokenKind::Name, random).In(text));
        case DonorKind: return Replace(text, token, TokenOfKind(donor, kind, random).In(donor));
        case Phrase: return replaceOperand(random.Pick(phrases));
        case EdgeNumber: {
            const Piece number = TokenOfKind(text, TokenKind::Number, random);
            return Replace(text, number, random.Pick(kEdgeNumbers));
        }
        case OwnLine: return insertLineOf(text);
        case DonorLine: return insertLineOf(donor);
        case RemoveLine:
            if (text.find('\n') != text.npos) return Replace(text, AnyLine(text, random), "");
    }
    switch (random.Below(kDamagingCount)) {
        case Cut: return text.resize(token.start);
        case Remove: return Replace(text, token, "");
        case Insert: return Replace(text, {token.start, 0}, AnyToken(donor, random).In(donor));
        case InsertCharacter: {
            const Piece place{token.start + random.Below(token.size + 1), 0};
            return Replace(text, place, AnyCharacter(random));
        }
        case Repeat: return Replace(text, token, Repeated(token.In(text), random));
        case RepeatRun: {
            const Piece run{token.start, token.size + random.Below(kSmall / 4)};
            return Replace(text, run, Repeated(run.In(text), random));
        }
    }
}

}  // namespace fuzz
