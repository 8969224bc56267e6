/*
 * Converts tab identities to text and back by scanning one shared table, so both directions agree.
 */
#include "CorvanaApp/Carrier/Presentation/TabNavigation/CoreTabs.hpp"

#include <array>
#include <utility>

namespace veltro {

namespace {
// A new tab needs its pair here and a larger array size; without the pair rawValue gives an empty
// view for it.
constexpr std::array<std::pair<CoreTabs, std::string_view>, 5> kCoreTabsRawValues{{
    {CoreTabs::Account, "account"},
    {CoreTabs::Billing, "billing"},
    {CoreTabs::Usage, "usage"},
    {CoreTabs::Support, "support"},
    {CoreTabs::Shop, "shop"},
}};
} // namespace

std::string_view rawValue(CoreTabs tab) {
    for (const auto& [value, raw] : kCoreTabsRawValues) {
        if (value == tab) return raw;
    }
    return {};
}

std::optional<CoreTabs> coreTabsFromRawValue(std::string_view raw) {
    for (const auto& [value, text] : kCoreTabsRawValues) {
        if (text == raw) return value;
    }
    return std::nullopt;
}

} // namespace veltro
