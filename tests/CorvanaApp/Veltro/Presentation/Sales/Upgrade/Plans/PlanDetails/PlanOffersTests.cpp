/*
 * Follows a plan's discounts from JSON to an HTML list and back to a position. One test decodes a
 * plan built by the two JSON helpers and checks which offers come out and in what order. The next
 * renders hand-made offers, compares the exact markup, then parses it as styled text and resolves
 * the link found there to its index. The last feeds link strings straight to that index lookup,
 * including ones it must turn down.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanOffers.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace veltro {
namespace plan_offers_tests {

using nlohmann::json;
using Offer = PlanOffers::Offer;

// The plan is decoded from JSON, so the entity's own decoding is exercised too. Without a line,
// linesDetail is still present as an empty array and the discounts are dropped.
rizirara::SalesPlansEntity::Plan planWith(const json& discounts, bool withLine = true) {
    json lines = json::array();
    if (withLine) {
        lines.push_back({{"uniqueId", "L1"}, {"planSOCSKU", "UNLSTART"}, {"planBasePrice", 65}, {"planFinalPrice", 65},
                         {"nonMACDiscounts", discounts}});
    }
    const json plan = {{"planDetails",
                        {{"planName", "Unlimited Start"}, {"planType", "INDIVIDUAL"}, {"existingInAccount", false},
                         {"totalBasePrice", 65}, {"totalFinalPrice", 65}, {"linesDetail", lines}}}};
    return rizirara::SalesPlansEntity::Plan(Decoder(plan));
}

// A nullopt leaves its key out of the object altogether, which is different from sending an empty
// string or a null.
json discount(const std::optional<std::string>& title, const std::optional<std::string>& description,
              const std::optional<std::string>& legalese, int priority) {
    json entry = {{"amount", 5}, {"displayPriority", priority}};
    if (title) entry["title"] = *title;
    if (description) entry["description"] = *description;
    if (legalese) entry["legalese"] = *legalese;
    return entry;
}

// The offers of the first line, by priority; one without a title is left
// out, missing texts are empty, and a plan without lines has none.
TEST(PlanOffersTest, TheOffersOfThePlansFirstLineWithATitle) {
    // Priorities arrive as 2, 0, 1, so input order cannot pass for sorted order. The untitled
    // discount has the lowest number and would come first if it were kept.
    const auto plan = planWith(json::array({discount("Second", std::nullopt, "Fine print", 2),
                                            discount(std::nullopt, "Untitled", std::nullopt, 0),
                                            discount("First", "Save $5", std::nullopt, 1)}));
    const auto offers = PlanOffers::of(plan);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].title, "First");
    EXPECT_EQ(offers[0].description, "Save $5");
    EXPECT_EQ(offers[0].legalese, "");
    EXPECT_EQ(offers[1].title, "Second");
    EXPECT_EQ(offers[1].description, "");
    EXPECT_EQ(offers[1].legalese, "Fine print");
    EXPECT_TRUE(PlanOffers::of(planWith(json::array({discount("First", "x", "y", 1)}), false)).empty());
}

// Each text goes into the list as text: markup, quotes and query characters
// in an offer neither add markup nor change a link, and the links carry only
// the offer's position.
TEST(PlanOffersTest, TheListHoldsTheTextsAsTextAndLinksByPosition) {
    struct Case {
        const char* name;
        Offer offer;
        std::string linkText;
        std::string item;
    };
    // Every case below renders a single offer, so its link, if it has one, is at position 0.
    const std::string link0 = std::string("<a href=\"") + PlanOffers::kLinkPrefix + "0\" style=\"text-decoration:none\">";
    // The description only decides whether a link is there; neither it nor the legalese appears in
    // an expected item.
    const std::vector<Case> cases{
        {"plain", {"Save $5", "Five off", "Terms"}, "Details", "<li>Save $5 " + link0 + "Details</a></li>"},
        {"no description, no link", {"Save $5", "", "Terms"}, "Details", "<li>Save $5</li>"},
        {"markup in the title", {"<b>Big</b> & \"bold\"", "x", ""}, "Details",
         "<li>&lt;b&gt;Big&lt;/b&gt; &amp; &quot;bold&quot; " + link0 + "Details</a></li>"},
        {"a description that would end the link", {"Deal", "\" onclick=\"x&legalese=<i>", "a&b=c#d"}, "See 'more'",
         "<li>Deal " + link0 + "See &#39;more&#39;</a></li>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanOffers::html({c.offer}, c.linkText), "<ul>" + c.item + "</ul>");
        // Read as the page reads it, the title shows as written.
        const auto shown = StyledText::getHTMLAttributedString(PlanOffers::html({c.offer}, c.linkText),
                                                               ornamentable::FontStyle::Body1);
        // Escaping has to survive the round trip: unescaped, the <b> tags would be read as markup
        // and the title would not be found as written.
        EXPECT_NE(shown.string().find(c.offer.title), std::string::npos) << shown.string();
        const auto links = shown.links();
        ASSERT_EQ(links.size(), c.offer.description.empty() ? 0u : 1u);
        if (!links.empty()) {
            EXPECT_EQ(PlanOffers::indexOf(links.front()), 0u);
        }
    }
    const auto two = PlanOffers::html({{"A", "a", ""}, {"B", "b", ""}}, "More");
    // The closing quote in the search ends the number, so 1 cannot match the start of 10.
    EXPECT_NE(two.find(std::string(PlanOffers::kLinkPrefix) + "1\""), std::string::npos) << "the second offer's link";
}

TEST(PlanOffersTest, OnlyALinkOfTheListNamesAnOffer) {
    const std::string prefix = PlanOffers::kLinkPrefix;
    struct Case {
        std::string link;
        std::optional<std::size_t> index;
    };
    // The whole remainder after the prefix must be a number: "1x" is refused, not read as 1, and
    // the run of nines is too large for a 64-bit size_t.
    for (const auto& c : {Case{prefix + "0", 0}, Case{prefix + "12", 12}, Case{prefix, std::nullopt},
                          Case{prefix + "1x", std::nullopt}, Case{prefix + "-1", std::nullopt},
                          Case{prefix + "99999999999999999999999", std::nullopt},
                          Case{"?description=x&legalese=y", std::nullopt},
                          Case{"https://example.invalid/plan-offer?index=0", std::nullopt}}) {
        EXPECT_EQ(PlanOffers::indexOf(c.link), c.index) << c.link;
    }
}

} // namespace plan_offers_tests
} // namespace veltro
