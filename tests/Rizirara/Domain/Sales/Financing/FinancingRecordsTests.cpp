/*
 * Checks how a list of financing offers is decoded from JSON and how a chosen offer is encoded and
 * decoded again. Small builders supply JSON bodies that go through the shared parse call, which
 * gives a null pointer when a body is rejected. The offer list is all or nothing, while the
 * selection tolerates a missing id inside its envelope but not a missing envelope.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Financing/Entity/FinancingOfferSelectionEntity.hpp"
#include "Rizirara/Domain/Sales/Financing/Entity/FinancingOffersEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace financing_records_tests {

using nlohmann::json;

json offer(const char* id) {
    // The amounts mix whole numbers with a fraction on purpose: 35 and 0 must arrive as the
    // doubles 35.0 and 0.0. The additional key shows that unknown members do not stop an offer
    // from decoding.
    return {{"hcOfferId", id},
            {"offerTodaysTotalCharge", 35},
            {"offerFirstMonthTotalCharge", 80.25},
            {"offerSubsequentMonthsInvoiceTotalCharge", 0},
            {"extra", true}};
}

std::shared_ptr<FinancingOffersEntity> offers(const json& body) {
    return veltro::BaseEntity::parse<FinancingOffersEntity>(body.dump());
}

TEST(FinancingOffersEntity, ReadsEveryOfferOrNone) {
    auto read = offers({{"hcCartOfferDetails", {{"hcCartOffers", {offer("7"), offer("8")}}}}});
    ASSERT_TRUE(read);
    const auto& list = read->cartOfferDetails.offers;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].offerID, "7");
    EXPECT_EQ(list[1].offerID, "8");
    EXPECT_EQ(list[0].todaysTotalCharge, 35.0);
    EXPECT_EQ(list[0].firstMonthTotalCharge, 80.25);
    EXPECT_EQ(list[0].subsequentMonthsInvoiceTotalCharge, 0.0);
    // An empty offer list is a valid answer, unlike a missing or null one, which is rejected
    // below.
    EXPECT_TRUE(offers({{"hcCartOfferDetails", {{"hcCartOffers", json::array()}}}})->cartOfferDetails.offers.empty());

    // Values are not converted between text and number: the amount "35" and the id 8 each spoil an
    // otherwise good offer.
    json textAmount = offer("8");
    textAmount["offerTodaysTotalCharge"] = "35";
    json numericId = offer("8");
    numericId["hcOfferId"] = 8;
    // In the fourth body offer 7 is well formed, yet the bad offer beside it fails the whole
    // record instead of being skipped.
    for (const json& body : {json::object(), json{{"hcCartOfferDetails", json::object()}},
                             json{{"hcCartOfferDetails", {{"hcCartOffers", nullptr}}}},
                             json{{"hcCartOfferDetails", {{"hcCartOffers", {offer("7"), textAmount}}}}},
                             json{{"hcCartOfferDetails", {{"hcCartOffers", {numericId}}}}}}) {
        EXPECT_FALSE(offers(body)) << body;
    }
}

TEST(FinancingOfferSelectionEntity, TravelsInItsEnvelope) {
    auto encoded = [](const FinancingOfferSelectionEntity& selection) {
        return json::parse(*veltro::BaseEntity::getJSONData(selection));
    };
    EXPECT_EQ(encoded(FinancingOfferSelectionEntity("7")), json({{"hcOfferUserSelection", {{"hcOfferId", "7"}}}}));
    // An empty id still counts as an id and is written out; it is an absent id that leaves the key
    // away.
    EXPECT_EQ(encoded(FinancingOfferSelectionEntity("")), json({{"hcOfferUserSelection", {{"hcOfferId", ""}}}}));

    auto read = [](const char* body) { return veltro::BaseEntity::parse<FinancingOfferSelectionEntity>(body); };
    EXPECT_EQ(read(R"({"hcOfferUserSelection":{"hcOfferId":"9"}})")->financingOfferSelection.offerID, "9");
    // A missing id, a null id and a key with different capitals (hcOfferID) all read as no id, and
    // the record itself still decodes.
    for (const char* body : {R"({"hcOfferUserSelection":{}})", R"({"hcOfferUserSelection":{"hcOfferId":null}})",
                             R"({"hcOfferUserSelection":{"hcOfferID":"9"}})"}) {
        auto selection = read(body);
        ASSERT_TRUE(selection) << body;
        EXPECT_FALSE(selection->financingOfferSelection.offerID) << body;
        // Without an id the envelope goes out empty.
        EXPECT_EQ(encoded(*selection), json({{"hcOfferUserSelection", json::object()}})) << body;
    }
    // The envelope must be an object, and an id that is present and not null must be text, so the
    // number 7 fails where null passed.
    for (const char* body : {R"({})", R"({"hcOfferUserSelection":null})", R"({"hcOfferUserSelection":"7"})",
                             R"({"hcOfferUserSelection":{"hcOfferId":7}})"}) {
        EXPECT_FALSE(read(body)) << body;
    }
}

} // namespace financing_records_tests
} // namespace rizirara
