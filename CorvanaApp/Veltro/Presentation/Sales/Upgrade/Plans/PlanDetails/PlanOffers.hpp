#pragma once

#include "Rizirara/Domain/Sales/Plans/SalesPlansEntity.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

// The promotional offers of a plan as the plan-details page lists them: the
// credits and discounts of the plan's first line that have a title, by
// display priority. The page's list is HTML; an offer with a description
// links to it by its position in the list, and the texts themselves never
// travel in the link: they are the server's, and a quote, an "&" or a tag in
// a description carried as "?description=…&legalese=…" would end the link
// early, split the two texts wrongly or add markup to the page.
class PlanOffers {
public:
    struct Offer {
        std::string title;
        std::string description;
        std::string legalese;
    };

    // The link target of the offer at `index`.
    static constexpr const char* kLinkPrefix = "https://offers.veltro.invalid/plan-offer?index=";

    // None for a plan without lines.
    static std::vector<Offer> of(const rizirara::SalesPlansEntity::Plan& plan);
    // "<ul>", one item per offer, "</ul>"; every text escaped for HTML (HTMLText::escape).
    static std::string html(const std::vector<Offer>& offers, const std::string& linkText);
    // The position a link of html() names; nothing for any other link.
    static std::optional<std::size_t> indexOf(const std::string& link);
};

} // namespace veltro
