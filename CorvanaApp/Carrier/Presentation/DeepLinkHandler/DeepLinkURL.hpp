#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Six landing pages of the carrier's public web site. Each case's link is
// "https://" + the web site's host + its path; a text that is none of the six
// links converts to no case.
enum class DeepLinkURL { account, billing, usage, support, payment, shop };

struct DeepLinkURLs {
    // The host of the carrier's public web site.
    static constexpr std::string_view kWebSiteHost = "www.veltro.example";

    static constexpr std::array<DeepLinkURL, 6> allCases{DeepLinkURL::account, DeepLinkURL::billing,
                                                         DeepLinkURL::usage,   DeepLinkURL::support,
                                                         DeepLinkURL::payment, DeepLinkURL::shop};
    // The path of a case ("/paybill/" for the payment page).
    static std::string_view path(DeepLinkURL page);
    // The whole link of a case.
    static std::string rawValue(DeepLinkURL page);
    static std::optional<DeepLinkURL> fromRawValue(std::string_view link);
};

} // namespace veltro
