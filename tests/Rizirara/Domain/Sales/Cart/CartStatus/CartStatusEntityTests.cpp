/*
 * Checks how the progress of a cart is read from JSON as three lists of sections and a status
 * text, and how the lists answer whether a section may be changed. Parsing is strict about the
 * four keys and their types but lenient about section names it does not know. The permission check
 * then works purely on the lists that were kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"

namespace rizirara::testing {
namespace cart_status_entity_tests {

using Section = CartStatusEntity::UpgradeSummarySection;

TEST(CartStatusEntity, ReadsTheFourKeysAndSkipsUnknownSections) {
    // Order and duplicates survive, so CONTACT_INFO stays twice. Names match by exact case, which
    // drops payment_info and keeps PAYMENT_INFO. The status is free text, and an extra key is
    // ignored.
    auto status = CartStatusEntity::parse(
        R"({"complete":["CONTACT_INFO","SHIPPING_INFO","CONTACT_INFO"],"incomplete":["payment_info","PAYMENT_INFO"],)"
        R"("errors":["NOPE"],"status":"SOMETHING","extra":1})");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->complete, (std::vector<Section>{Section::CONTACT_INFO, Section::SHIPPING_INFO, Section::CONTACT_INFO}));
    EXPECT_EQ(status->incomplete, (std::vector<Section>{Section::PAYMENT_INFO}));
    EXPECT_TRUE(status->errors.empty());
    EXPECT_EQ(status->status, "SOMETHING");

    // An unknown name is skipped, but a list entry that is not a string refuses the whole body, as
    // does a null or missing key.
    for (const char* body : {R"({"complete":[],"incomplete":[],"errors":[]})",
                             R"({"complete":[],"incomplete":[1],"errors":[],"status":"COMPLETE"})",
                             R"({"complete":null,"incomplete":[],"errors":[],"status":"COMPLETE"})",
                             R"({"complete":[],"incomplete":[],"errors":[],"status":null})",
                             R"([{"complete":[]}])", "not json"}) {
        EXPECT_FALSE(CartStatusEntity::parse(body)) << body;
    }
}

TEST(CartStatusEntity, ASectionMayBeChangedWhenCompleteOrIncompleteButNotInError) {
    // The constructor takes complete, incomplete, errors and status in that order.
    const CartStatusEntity status({Section::CONTACT_INFO}, {Section::HC_OFFERS_INFO}, {Section::PAYMENT_INFO},
                                  std::string("INCOMPLETE"));
    // DELIVERY_INFO is in none of the lists and gets the same answer as PAYMENT_INFO, which is in
    // error.
    for (auto [section, allowed] : std::vector<std::pair<Section, bool>>{{Section::CONTACT_INFO, true},
                                                                           {Section::HC_OFFERS_INFO, true},
                                                                           {Section::PAYMENT_INFO, false},
                                                                           {Section::DELIVERY_INFO, false}}) {
        EXPECT_EQ(status.isUpdationAllowedFor(section), allowed);
        EXPECT_EQ(status.contains(section), allowed);
    }
}

} // namespace cart_status_entity_tests
} // namespace rizirara::testing
