// Installed products of the maker that this one cannot stand beside, found by upgrade code and version.
#pragma once

#include <optional>

#include "instcheck/package.h"

namespace instcheck {

struct InstalledProduct {
    wchar_t code[kCodeCapacity];
    wchar_t name[kNameCapacity];
};

/// The first product of a line whose version is at least `lowest` and below `limit`.
std::optional<InstalledProduct> FindRelatedProductInRange(const wchar_t* upgradeCode, const wchar_t* lowest,
                                                          const wchar_t* limit);

/// The product being installed is no conflict with itself.
std::optional<InstalledProduct> FindConflictingProduct(const wchar_t* ownProductCode);

}  // namespace instcheck
