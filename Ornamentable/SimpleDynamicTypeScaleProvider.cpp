/*
 * Finds a text size category in a fixed table by its raw text and answers the factor that a font
 * size is multiplied by.
 */
#include "Ornamentable/SimpleDynamicTypeScaleProvider.hpp"

#include "Platform/UI/ContentSizeCategory.hpp"

#include <array>
#include <utility>

namespace ornamentable {

namespace {
using C = platform::ContentSizeCategory;
// Each step adds 0.1, so a 12-point style becomes 18 points at accessibilityMedium (1.5).
constexpr std::array<std::pair<C, double>, 12> kFactors{{
    {C::extraSmall, 0.8},
    {C::small, 0.9},
    {C::medium, 1.0},
    {C::large, 1.1},
    {C::extraLarge, 1.2},
    {C::extraExtraLarge, 1.3},
    {C::extraExtraExtraLarge, 1.4},
    {C::accessibilityMedium, 1.5},
    {C::accessibilityLarge, 1.6},
    {C::accessibilityExtraLarge, 1.7},
    {C::accessibilityExtraExtraLarge, 1.8},
    {C::accessibilityExtraExtraExtraLarge, 1.9},
}};
} // namespace

double SimpleDynamicTypeScaleProvider::scalingFactor(std::string_view category) const {
    for (const auto& [value, factor] : kFactors) {
        // The interface passes the category as text, so each entry is converted to its raw value
        // before comparing.
        if (platform::rawValue(value) == category) {
            return factor;
        }
    }
    return 1.0;
}

} // namespace ornamentable
