/*
 * Builds a page's link from its path and finds the page of a link by building each candidate and
 * comparing, so a page's path is written in one place for both directions.
 */
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkURL.hpp"

namespace veltro {

std::string_view DeepLinkURLs::path(DeepLinkURL page) {
    switch (page) {
        case DeepLinkURL::account:
            return "/account/";
        case DeepLinkURL::billing:
            return "/billing/";
        case DeepLinkURL::usage:
            return "/usage/";
        case DeepLinkURL::support:
            return "/support/";
        case DeepLinkURL::payment:
            return "/paybill/";
        case DeepLinkURL::shop:
            return "/app/shop/";
    }
    return "/";
}

std::string DeepLinkURLs::rawValue(DeepLinkURL page) {
    return "https://" + std::string(kWebSiteHost) + std::string(path(page));
}

// The match is exact: a link that lacks the closing slash or carries a query gives no page.
std::optional<DeepLinkURL> DeepLinkURLs::fromRawValue(std::string_view link) {
    for (auto page : allCases) {
        if (rawValue(page) == link) return page;
    }
    return std::nullopt;
}

} // namespace veltro
