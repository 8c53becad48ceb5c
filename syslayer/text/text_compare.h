// Ordering of UTF-16 text by unit value, exactly or blind to differences that Japanese readers overlook.
#pragma once

#include <cstddef>

namespace syslayer {

/// The bits of a comparison mode; 0 compares exactly.
enum CompareModeBits : unsigned {
    kIgnoreCase = 1,
    kIgnoreWidth = 2,  ///< Also how a sound mark is written.
    kIgnoreKanaType = 4,
};

/// Difference of the first differing units among `count`, or 0. Terminators do not stop it.
inline int CompareWideChars(const wchar_t* a, const wchar_t* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (a[i] != b[i]) return a[i] - b[i];
    }
    return 0;
}

/// Negative, 0 or positive; exactly -1, 0 or 1 for the modes 1 to 7. Any other mode compares exactly.
int CompareTextByMode(const wchar_t* a, const wchar_t* b, unsigned mode);

struct NormalizedUnit {
    wchar_t unit;
    bool consumedNext;
};

/// The full-width form of `unit`, composed with `next` when that is a sound mark which it takes.
NormalizedUnit NormalizeForCompare(wchar_t unit, wchar_t next);

}  // namespace syslayer
