// Installed products of the maker that this one cannot stand beside, found by upgrade code and version.
#pragma once

#include <optional>

#include "instcheck/package.h"

namespace instcheck {

struct InstalledProduct {
    wchar_t code[kCodeCapacity];
    wchar_t name[kNameCapacity];
};

/// The first product of a line whose version is at least `lowest` and below `limit`. A product with the code
/// `passedOver` (any case) is not looked at, so that the package's own earlier installation hides no other.
std::optional<InstalledProduct> FindRelatedProductInRange(const wchar_t* upgradeCode, const wchar_t* lowest,
                                                          const wchar_t* limit,
                                                          const wchar_t* passedOver = nullptr);

/// The product being installed is no conflict with itself.
std::optional<InstalledProduct> FindConflictingProduct(const wchar_t* ownProductCode);

}  // namespace instcheck
