/*
 * Searches the products that Windows Installer has registered under an upgrade code for one whose
 * version lies in a given range. FindConflictingProduct tries the ranges of its table in order and
 * returns the first hit, passing over the product that is being installed.
 */
#include "instcheck/conflicts.h"

#include <msi.h>

#include <span>

#include "instcheck/upgrade_codes.h"
#include "instcheck/versions.h"

namespace instcheck {
namespace {

// The lower bound belongs to the range and the upper one does not: 26.0.5 falls into the first
// row, 27.0.0 does not.
constexpr struct {
    const wchar_t* upgradeCode;
    const wchar_t* lowest;
    const wchar_t* limit;
} kConflictingRanges[] = {
    {kWordProcessorUpgradeCode, L"26.0.0", L"27.0.0"},
    {kWordProcessorUpgradeCode, L"0.0.0", L"1.0.0"},
    {kCompanionUpgradeCode, L"0.0.0", L"1.0.0"},
};

bool ReadProductInfo(const wchar_t* productCode, const wchar_t* property, std::span<wchar_t> text) {
    // The capacity counts characters including the terminating null. Windows Installer reports a
    // longer value as an error, so a text that was cut off counts as a failure.
    DWORD capacity = text.size();
    return MsiGetProductInfoW(productCode, property, text.data(), &capacity) == ERROR_SUCCESS;
}

}  // namespace

std::optional<InstalledProduct> FindRelatedProductInRange(const wchar_t* upgradeCode, const wchar_t* lowest,
                                                          const wchar_t* limit, const wchar_t* passedOver) {
    if (!upgradeCode || !*upgradeCode) return std::nullopt;
    // The enumeration needs room for 39 characters, a braced GUID of 38 and its null;
    // kCodeCapacity gives 40.
    InstalledProduct product{};
    for (DWORD index = 0; MsiEnumRelatedProductsW(upgradeCode, 0, index, product.code) == ERROR_SUCCESS;
         ++index) {
        if (passedOver && _wcsicmp(product.code, passedOver) == 0) continue;
        wchar_t version[kNameCapacity] = {};
        if (ReadProductInfo(product.code, L"VersionString", version) &&
            CompareVersionStrings(version, lowest) >= 0 && CompareVersionStrings(version, limit) < 0) {
            if (!ReadProductInfo(product.code, L"InstalledProductName", product.name)) break;
            return product;
        }
    }
    return std::nullopt;
}

std::optional<InstalledProduct> FindConflictingProduct(const wchar_t* ownProductCode) {
    for (const auto& range : kConflictingRanges) {
        const auto product =
            FindRelatedProductInRange(range.upgradeCode, range.lowest, range.limit, ownProductCode);
        if (product) return product;
    }
    return std::nullopt;
}

}  // namespace instcheck
