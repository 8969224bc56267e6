/*
 * Converts between a style and its text name through a single table scanned in both directions, so
 * the two conversions cannot drift apart.
 */
#include "Ornamentable/FontStyle.hpp"

#include <array>
#include <utility>

namespace ornamentable {

namespace {
using S = FontStyle;
// A new style needs its pair here and a larger count; without the pair, rawValue answers empty
// text for it.
constexpr std::array<std::pair<S, std::string_view>, 11> kRawValues{{
    {S::Unknown, "Unknown"},
    {S::H1, "H1"},
    {S::H2, "H2"},
    {S::H3, "H3"},
    {S::NavTitle, "NavTitle"},
    {S::H4, "H4"},
    {S::CellTitle, "CellTitle"},
    {S::SectionTitle, "SectionTitle"},
    {S::Body1, "Body1"},
    {S::Legal, "Legal"},
    {S::CTATitle, "CTATitle"},
}};
} // namespace

std::string_view rawValue(FontStyle style) {
    for (const auto& [value, raw] : kRawValues) {
        if (value == style) {
            return raw;
        }
    }
    // Reached only by a value outside the table, such as 11 cast to FontStyle.
    return {};
}

std::optional<FontStyle> fontStyleFromRawValue(std::string_view raw) {
    for (const auto& [value, text] : kRawValues) {
        if (text == raw) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace ornamentable
