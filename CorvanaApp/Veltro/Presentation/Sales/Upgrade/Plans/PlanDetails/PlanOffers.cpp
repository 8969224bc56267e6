/*
 * Collects the titled promotions of a plan's first line, renders them as an HTML list and reads
 * the position back out of a clicked link. A position only has meaning for the same list that
 * html() was given.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanOffers.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/HTMLText.hpp"

#include <charconv>

namespace veltro {

std::vector<PlanOffers::Offer> PlanOffers::of(const rizirara::SalesPlansEntity::Plan& plan) {
    std::vector<Offer> offers;
    const auto& lines = plan.planDetails.linesDetail;
    if (lines.empty()) return offers;
    for (const auto& promotion : lines.front().getPromotions()) {
        if (!promotion) continue;
        std::optional<std::string> title, description, legalese;
        // An unset isMAC counts as false. The flag alone picks the discount: if the picked one is
        // missing, the other is not tried and the promotion is dropped for want of a title.
        const bool mac = promotion->isMAC.value_or(false);
        if (mac && promotion->MACDiscount) {
            title = promotion->MACDiscount->title;
            description = promotion->MACDiscount->discountDescription;
            legalese = promotion->MACDiscount->legalese;
        } else if (!mac && promotion->nonMACDiscount) {
            title = promotion->nonMACDiscount->title;
            description = promotion->nonMACDiscount->discountDescription;
            legalese = promotion->nonMACDiscount->legalese;
        }
        if (!title) continue;
        offers.push_back({*title, description.value_or(""), legalese.value_or("")});
    }
    return offers;
}

std::string PlanOffers::html(const std::vector<Offer>& offers, const std::string& linkText) {
    std::string list = "<ul>";
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const auto& offer = offers[i];
        list += "<li>" + HTMLText::escape(offer.title);
        // Positions count the offers without a link too: if the second of three has no
        // description, the links carry 0 and 2.
        if (!offer.description.empty()) {
            list += " <a href=\"" + std::string(kLinkPrefix) + std::to_string(i) +
                    "\" style=\"text-decoration:none\">" + HTMLText::escape(linkText) + "</a>";
        }
        list += "</li>";
    }
    return list + "</ul>";
}

std::optional<std::size_t> PlanOffers::indexOf(const std::string& link) {
    const std::string prefix = kLinkPrefix;
    if (link.size() <= prefix.size() || link.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::size_t index = 0;
    const char* first = link.data() + prefix.size();
    const char* last = link.data() + link.size();
    const auto [end, error] = std::from_chars(first, last, index);
    // The whole rest must be a number: "12" gives 12, while "12a", "-1" and an overflowing value
    // give nothing. The caller must still check the position against its list.
    if (error != std::errc() || end != last) return std::nullopt;
    return index;
}

} // namespace veltro
