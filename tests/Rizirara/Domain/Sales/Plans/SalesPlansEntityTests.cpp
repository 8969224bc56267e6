/*
 * Checks how the plans answer is decoded, from plan details through lines and add-on options to
 * the service inside an option, and how a line's promotions are ordered. The builders give one
 * valid piece each, and readChanged alters a single value in a complete answer so that a test can
 * see the effect of that value alone. Decoding is strict, with one bad value failing everything,
 * apart from an unknown plan kind, which is mapped to its own enum value.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Plans/SalesPlansEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace sales_plans_entity_tests {

using nlohmann::json;
using PlanType = SalesPlansEntity::BasicPlan::PlanType;

// Whole and fractional prices are mixed, as both must decode to doubles. The two discount lists
// are absent, which is allowed.
json line() {
    return {{"uniqueId", "U1"}, {"planSOCSKU", "SOC1"}, {"planBasePrice", 60}, {"planFinalPrice", 50.5}};
}

// The five prices all differ, so a field read from a neighbouring key would show up in the
// expectations.
json option() {
    return {{"planWithSocName", "With protection"},
            {"planWIthSoc", "SOC1-P"},
            {"planWithSocBasePrice", 75},
            {"planWithSocFinalPrice", 65},
            {"planWithSocMRCPrice", 64},
            {"service",
             {{"serviceSKU", "SKU-P"}, {"serviceSOCSKU", "SOC-P"}, {"preselect", true}, {"socBasePrice", 15},
              {"socFinalPrice", 14}}}};
}

json plan() {
    return {{"planDetails",
             {{"planName", "Unlimited"},
              {"planType", "SHARED"},
              {"existingInAccount", true},
              {"totalBasePrice", 60},
              {"totalFinalPrice", 50.5},
              {"linesDetail", json::array({line()})}}}};
}

// Takes the plan list alone and adds the outer object; the result is null when decoding fails.
std::shared_ptr<SalesPlansEntity> read(const json& plans) {
    return veltro::BaseEntity::parse<SalesPlansEntity>(json{{"plans", plans}}.dump());
}

// The answer with one value replaced at a JSON pointer (a null removes it).
std::shared_ptr<SalesPlansEntity> readChanged(const std::string& pointer, const json& value) {
    json body = {{"plans", json::array({plan()})}};
    // The option is added so that pointers below planWithAddOns/0 have something to change.
    body["plans"][0]["planWithAddOns"] = json::array({option()});
    // Assigning null would leave the key in place with a null value. To test a missing key, the
    // pointer is split into parent and last part, and that key is erased from the parent. For
    // /plans/0/planDetails/planName this erases planName from planDetails.
    if (value.is_null()) {
        const json::json_pointer at(pointer);
        body[at.parent_pointer()].erase(at.back());
    } else {
        body[json::json_pointer(pointer)] = value;
    }
    return veltro::BaseEntity::parse<SalesPlansEntity>(body.dump());
}

TEST(SalesPlansEntity, ReadsPlansLinesAndOptions) {
    json withOption = plan();
    withOption["planWithAddOns"] = json::array({option()});
    json withEmpty = plan();
    withEmpty["planWithAddOns"] = json::array();
    // The three plans differ in their options alone: one option, an empty list, and no key.
    auto plans = read(json::array({withOption, withEmpty, plan()}));
    ASSERT_TRUE(plans);
    ASSERT_EQ(plans->plans.size(), 3u);
    const auto& first = plans->plans[0];
    EXPECT_EQ(first.planDetails.planName, "Unlimited");
    EXPECT_EQ(first.planDetails.planType, PlanType::shared);
    EXPECT_TRUE(first.planDetails.existingInAccount);
    EXPECT_EQ(first.planDetails.totalBasePrice, 60.0);
    EXPECT_EQ(first.planDetails.totalFinalPrice, 50.5);
    ASSERT_EQ(first.planDetails.linesDetail.size(), 1u);
    EXPECT_EQ(first.planDetails.linesDetail[0].planSOCSKU, "SOC1");
    // A missing credit list stays unset and is not turned into an empty one.
    EXPECT_FALSE(first.planDetails.linesDetail[0].planMACList);
    ASSERT_EQ(first.planWithAddOns->size(), 1u);
    const auto& addon = (*first.planWithAddOns)[0];
    EXPECT_EQ(addon.planWithSoc, "SOC1-P");
    EXPECT_EQ(addon.planWithSocMRCPrice, 64.0);
    EXPECT_EQ(addon.service.serviceSOCSKU, "SOC-P");
    EXPECT_TRUE(addon.service.preselect);
    EXPECT_EQ(addon.service.socFinalPrice, 14.0);
    // An empty option list is kept apart from a missing one.
    EXPECT_TRUE(plans->plans[1].planWithAddOns && plans->plans[1].planWithAddOns->empty());
    EXPECT_FALSE(plans->plans[2].planWithAddOns);

    // An answer with no plans decodes; the list may be empty but must hold valid plans otherwise.
    EXPECT_TRUE(read(json::array())->plans.empty());
}

TEST(SalesPlansEntity, AnUnknownPlanKindIsTolerated) {
    // Kinds match with exact case, so "shared" is as unknown as "FAMILY" or the empty text.
    const std::vector<std::pair<json, PlanType>> kinds = {
        {"INDIVIDUAL", PlanType::individual}, {"SHARED", PlanType::shared}, {"shared", PlanType::unknown},
        {"Individual", PlanType::unknown},    {"", PlanType::unknown},      {"FAMILY", PlanType::unknown}};
    for (const auto& [kind, expected] : kinds) {
        auto plans = readChanged("/plans/0/planDetails/planType", kind);
        ASSERT_TRUE(plans) << kind;
        EXPECT_EQ(plans->plans[0].planDetails.planType, expected) << kind;
    }
    // The tolerance covers unknown texts alone. A missing kind or a number still fails the answer.
    EXPECT_FALSE(readChanged("/plans/0/planDetails/planType", nullptr));
    EXPECT_FALSE(readChanged("/plans/0/planDetails/planType", 1));
}

TEST(SalesPlansEntity, OneBadValueAnywhereFailsTheWholeAnswer) {
    // Three sorts of fault are covered: a required key removed (null), a value of the wrong type
    // such as "50" for a price or 1 for a flag, and a bad element inside an optional list.
    // Optional lists may be absent, but once present they must be arrays whose elements decode.
    const std::vector<std::pair<std::string, json>> faults = {
        {"/plans/0/planDetails/planName", nullptr},
        {"/plans/0/planDetails/totalFinalPrice", "50"},
        {"/plans/0/planDetails/existingInAccount", 1},
        {"/plans/0/planDetails/linesDetail", nullptr},
        {"/plans/0/planDetails/linesDetail/0/uniqueId", nullptr},
        {"/plans/0/planDetails/linesDetail/0/planBasePrice", "60"},
        {"/plans/0/planDetails/linesDetail/0/planMACList", json::object()},
        {"/plans/0/planDetails/linesDetail/0/nonMACDiscounts", json::array({{{"amount", "5"}}})},
        {"/plans/0/planDetails/linesDetail/0/planMACList", json::array({{{"macId", "M"}}})},
        {"/plans/0/planWithAddOns/0/planWIthSoc", nullptr},
        {"/plans/0/planWithAddOns/0/service", json::array()},
        {"/plans/0/planWithAddOns/0/service/preselect", "true"},
        {"/plans/0/planWithAddOns", json::object()},
    };
    for (const auto& [pointer, value] : faults) {
        EXPECT_FALSE(readChanged(pointer, value)) << pointer << " " << value;
    }

    // The option's code key is spelt with a capital I; the other spelling is ignored.
    json lowerCase = option();
    lowerCase.erase("planWIthSoc");
    lowerCase["planWithSoc"] = "SOC1-P";
    // With both spellings present, the value OTHER must not replace SOC1-P.
    json withBoth = option();
    withBoth["planWithSoc"] = "OTHER";
    json plans = json::array({plan()});
    plans[0]["planWithAddOns"] = json::array({lowerCase});
    EXPECT_FALSE(read(plans));
    plans[0]["planWithAddOns"] = json::array({withBoth});
    EXPECT_EQ((*read(plans)->plans[0].planWithAddOns)[0].planWithSoc, "SOC1-P");
}

TEST(SalesPlansEntity, PromotionsFollowDisplayPriorityCreditsFirst) {
    // The largest possible priority probes the border between a very late promotion and one
    // without a priority.
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    // A null priority leaves the key out instead of sending null, so these promotions have no
    // priority at all.
    auto credit = [](const char* id, json priority) {
        json value = {{"macId", id}, {"macStatus", "NEW_MAC"}, {"macType", "SOC"}, {"amount", 5}};
        if (!priority.is_null()) value["displayPriority"] = priority;
        return value;
    };
    auto discount = [](const char* title, json priority) {
        json value = {{"amount", 3}, {"title", title}};
        if (!priority.is_null()) value["displayPriority"] = priority;
        return value;
    };
    // Reduces the mixed list to names. The flag tells which of the two pointers is set, so it has
    // to be read before either is followed.
    auto order = [](const SalesPlansEntity::LinesDetail& detail) {
        std::vector<std::string> names;
        for (const auto& promotion : detail.getPromotions()) {
            names.push_back(*promotion->isMAC ? promotion->MACDiscount->MACID : *promotion->nonMACDiscount->title);
        }
        return names;
    };
    struct Case {
        json credits;
        json discounts;
        std::vector<std::string> expected;
    };
    // In the first case C has 1, A and D tie at 2 with the credit ahead, and B has none and goes
    // last. Next, a credit at the largest priority still stands before a discount without one.
    // Then -1 sorts before 0, so negative values are ordinary priorities. Missing and empty lists
    // both give no promotions.
    const std::vector<Case> cases = {
        {json::array({credit("A", 2), credit("B", nullptr)}), json::array({discount("C", 1), discount("D", 2)}),
         {"C", "A", "D", "B"}},
        {json::array({credit("A", largest)}), json::array({discount("C", nullptr)}), {"A", "C"}},
        {json::array({credit("A", 0)}), json::array({discount("C", -1)}), {"C", "A"}},
        {nullptr, nullptr, {}},
        {json::array(), json::array(), {}},
    };
    for (const auto& test : cases) {
        json withPromotions = plan();
        auto& first = withPromotions["planDetails"]["linesDetail"][0];
        // A null in the table means the key is not written, which keeps a missing list apart from
        // an empty one.
        if (!test.credits.is_null()) first["planMACList"] = test.credits;
        if (!test.discounts.is_null()) first["nonMACDiscounts"] = test.discounts;
        auto plans = read(json::array({withPromotions}));
        ASSERT_TRUE(plans) << withPromotions.dump();
        EXPECT_EQ(order(plans->plans[0].planDetails.linesDetail[0]), test.expected) << withPromotions.dump();
    }

    // Each call wraps the same discount objects anew.
    json withPromotions = plan();
    withPromotions["planDetails"]["linesDetail"][0]["planMACList"] = json::array({credit("A", 1)});
    auto plans = read(json::array({withPromotions}));
    // This refers into the decoded record, so plans has to stay alive while the promotions are
    // compared.
    const auto& detail = plans->plans[0].planDetails.linesDetail[0];
    auto once = detail.getPromotions();
    auto twice = detail.getPromotions();
    // Wrappers cannot be matched by pointer between two calls, but the credit inside can. For a
    // credit the other pointer stays unset.
    EXPECT_NE(once[0], twice[0]);
    EXPECT_EQ(once[0]->MACDiscount, twice[0]->MACDiscount);
    EXPECT_FALSE(once[0]->nonMACDiscount);
}

} // namespace sales_plans_entity_tests
} // namespace rizirara
