// The key of member tables and of the environment's tables of names: the signed hash, then the folded text.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace engine::runtime {

/// Only a view: the text belongs to the entry that the key is for, or to whoever is searching.
struct NameKey {
    constexpr NameKey(std::uint32_t nameHash, std::wstring_view foldedName)
        : hash(static_cast<std::int32_t>(nameHash)), folded(foldedName) {}

    std::int32_t hash;
    std::wstring_view folded;

    friend constexpr auto operator<=>(const NameKey&, const NameKey&) = default;
};

}  // namespace engine::runtime
