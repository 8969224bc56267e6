/*
 * Converts text size categories to and from their string names through one shared table, so the
 * two directions agree.
 */
#include "Platform/UI/ContentSizeCategory.hpp"

#include <array>
#include <utility>

namespace platform {

namespace {

using C = ContentSizeCategory;

// Each enumerator has one row. A new one needs a row here and a larger array count, or rawValue
// finds nothing for it.
constexpr std::array<std::pair<C, std::string_view>, 13> kRawValues{{
    {C::unspecified, "ContentSizeCategoryUnspecified"},
    {C::extraSmall, "ContentSizeCategoryExtraSmall"},
    {C::small, "ContentSizeCategorySmall"},
    {C::medium, "ContentSizeCategoryMedium"},
    {C::large, "ContentSizeCategoryLarge"},
    {C::extraLarge, "ContentSizeCategoryExtraLarge"},
    {C::extraExtraLarge, "ContentSizeCategoryExtraExtraLarge"},
    {C::extraExtraExtraLarge, "ContentSizeCategoryExtraExtraExtraLarge"},
    {C::accessibilityMedium, "ContentSizeCategoryAccessibilityMedium"},
    {C::accessibilityLarge, "ContentSizeCategoryAccessibilityLarge"},
    {C::accessibilityExtraLarge, "ContentSizeCategoryAccessibilityExtraLarge"},
    {C::accessibilityExtraExtraLarge, "ContentSizeCategoryAccessibilityExtraExtraLarge"},
    {C::accessibilityExtraExtraExtraLarge, "ContentSizeCategoryAccessibilityExtraExtraExtraLarge"},
}};

} // namespace

// The returned view points at a string literal, so it stays valid for the whole run of the
// program.
std::string_view rawValue(ContentSizeCategory category) {
    for (const auto& [value, raw] : kRawValues) {
        if (value == category) {
            return raw;
        }
    }
    return {};
}

// Matches the whole text, case included: "ContentSizeCategorySmall" gives small, while "small"
// gives nullopt. That differs from unspecified, which has a row of its own.
std::optional<ContentSizeCategory> contentSizeCategoryFromRawValue(std::string_view raw) {
    for (const auto& [value, text] : kRawValues) {
        if (text == raw) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace platform
