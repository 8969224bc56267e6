/*
 * Checks the chat records in both directions: server answers decoded into fields, and requests
 * written out as JSON. The answers differ in how much they tolerate, from eligibility flags that
 * fall back to false to chat reasons where one missing key refuses the document. For the requests
 * the whole object is compared, so an unexpected key fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Chat/Entities/ChatEngagementEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatEngagementRequestEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatReasonsContentEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/DataPassRequestEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/EligibleEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/EngagementEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {
namespace chat_records_tests {

using nlohmann::json;
using veltro::BaseEntity;

TEST(EligibleEntity, FlagsReadOnlyFromBooleansAndZeroOrOne) {
    struct Case {
        const char* body;
        bool chat, callBack, callCare;
    };
    // Each flag has a server key that its name does not suggest: outbound_call_agent sets the
    // callback flag, and inbound_callback_treatment sets the call care flag. Text, null and
    // numbers such as 2 read as false without failing the answer.
    const Case cases[] = {
        {"{}", false, false, false},
        {R"({"chat_treatment":"true"})", false, false, false},
        {R"({"inbound_callback_treatment":true})", false, false, true},
        {R"({"outbound_call_agent":true,"chat_treatment":1,"inbound_callback_treatment":0})", true, true, false},
        {R"({"chat_treatment":2,"outbound_call_agent":null})", false, false, false},
    };
    for (const auto& c : cases) {
        auto read = EligibleEntity::parse(c.body);
        ASSERT_TRUE(read) << c.body;
        EXPECT_EQ(read->isChatEligible, c.chat) << c.body;
        EXPECT_EQ(read->isCallBackEligible, c.callBack) << c.body;
        EXPECT_EQ(read->isCallCareEligible, c.callCare) << c.body;
    }
    // Bad flags are tolerated, but a body that is not a JSON object is refused.
    for (const char* body : {"[]", "true", "nope"}) {
        EXPECT_FALSE(EligibleEntity::parse(body)) << body;
    }
}

TEST(ChatEngagementEntity, OnlyAvailabilityAndTextTypesCanFailTheAnswer) {
    // The good answer, with every key set, from which the cases below differ by one key each.
    const json full = {{"customerID", "C"}, {"engagementID", "E"}, {"status", "queued"}, {"agentGroupID", "G"},
                       {"businessUnitID", "B"}, {"chat_status", "busy"}, {"chat_available", false},
                       {"inHOP", "Y"}, {"nuance_access_token", "T"}, {"priority", "1"}, {"scriptID", "S"},
                       {"queueThreshold", "5"}, {"siteID", "SITE"}};
    auto read = [](const json& body) { return BaseEntity::parse<ChatEngagementEntity>(body.dump()); };
    auto all = read(full);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->status, ChatEngagementEntity::EngagementStatus::Queued);
    EXPECT_EQ(all->chatStatus, ChatEngagementEntity::AvailabilityStatus::BUSY);
    EXPECT_FALSE(all->availability);
    EXPECT_EQ(all->businesUnitID, "B");
    EXPECT_EQ(all->nuance_access_token, "T");

    // Decodes the full answer with one key changed. A discarded value stands for removing the key,
    // which leaves nullptr free to mean an explicit JSON null.
    auto changed = [&](const char* key, json value) {
        json body = full;
        if (value.is_discarded()) {
            body.erase(key);
        } else {
            body[key] = value;
        }
        return read(body);
    };
    // An unknown or wrongly typed status leaves only that field empty. The record itself still
    // decodes, which the arrow relies on, as it would otherwise follow a null pointer.
    EXPECT_FALSE(changed("status", "Accepted")->status);
    EXPECT_FALSE(changed("chat_status", "away")->chatStatus);
    EXPECT_FALSE(changed("status", 3)->status);
    EXPECT_FALSE(changed("siteID", nullptr)->siteID);
    EXPECT_FALSE(changed("businessUnitID", json::value_t::discarded)->businesUnitID);
    // The field is spelled businesUnitID but is read from the key businessUnitID. A body that uses
    // the field's own spelling leaves it empty.
    json respelled = full;
    respelled.erase("businessUnitID");
    respelled["businesUnitID"] = "B";
    EXPECT_FALSE(read(respelled)->businesUnitID);

    // Availability is the one key here that must be present, and as a real boolean: absent, null
    // and the text "true" each refuse the whole answer.
    EXPECT_FALSE(changed("chat_available", json::value_t::discarded));
    EXPECT_FALSE(changed("chat_available", "true"));
    EXPECT_FALSE(changed("chat_available", nullptr));
    // A text of the wrong type refuses the answer, whereas a null text, like siteID above, is only
    // left empty.
    EXPECT_FALSE(changed("customerID", 7));
    EXPECT_FALSE(changed("nuance_access_token", true));
    EXPECT_FALSE(BaseEntity::parse<ChatEngagementEntity>("[]"));
}

TEST(EngagementEntity, NeedsAKnownStatus) {
    // Without a customerID the field becomes an empty string, but the status has no such fallback.
    // It is matched by case as well, so "denied" is known and "Denied" is not.
    auto read = EngagementEntity::make({{"engagementID", "E"}, {"status", "denied"}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->customerID, "");
    EXPECT_EQ(read->engagementID, "E");
    EXPECT_EQ(read->status, ChatEngagementEntity::EngagementStatus::Denied);
    EXPECT_FALSE(EngagementEntity::make({{"engagementID", "E"}}));
    EXPECT_FALSE(EngagementEntity::make({{"status", "Denied"}}));
    EXPECT_FALSE(EngagementEntity::parse("[]"));
}

TEST(ChatEngagementRequestEntity, WritesAllSevenTexts) {
    // Empty texts must still be written, so the receiver finds all seven keys whatever the caller
    // filled in.
    auto empty = BaseEntity::getJSONData(ChatEngagementRequestEntity("", "", "", "", "", "", ""));
    ASSERT_TRUE(empty);
    const json expected = {{"ptn", ""}, {"businessRuleID", ""}, {"businessRuleName", ""}, {"initialMessage", ""},
                           {"opener", ""}, {"reasonCode", ""}, {"launchType", ""}};
    EXPECT_EQ(json::parse(*empty), expected);
}

TEST(DataPassRequestEntity, OptionalKeysOnlyWhenPresent) {
    // Built from the same utilities as the request's own value, so the comparison holds on
    // whatever machine runs the test.
    const std::string device = veltro::VeltroCommonUtils::getOSName() + "_" +
                               veltro::VeltroCommonUtils::getHardwareInfo() + "_" +
                               veltro::VeltroCommonUtils::getApplicationVersion();
    DataPassRequestEntity user("E", "A", DataPassAuthType::USER, std::nullopt);
    // The absent optionals leave their keys out entirely instead of writing nulls.
    EXPECT_EQ(user.toDictionary(), (json{{"engagementId", "E"}, {"authType", "USER"}, {"agentId", "A"},
                                         {"deviceParameters", device}}));
    // Building the dictionary twice must give the same result, so a repeated call does not change
    // the request.
    EXPECT_EQ(user.toDictionary(), user.toDictionary());

    // An optional that holds an empty string counts as present and is written as "". The last two
    // arguments are the network user and then the message id, both texts, so swapping them would
    // compile.
    DataPassRequestEntity all("E", "", DataPassAuthType::DEVICE, std::string(""), std::string("U"), std::string("M"));
    EXPECT_EQ(all.toDictionary(),
              (json{{"engagementId", "E"}, {"authType", "DEVICE"}, {"agentId", ""}, {"deviceIdentifiedBAN", ""},
                    {"chatMessageId", "M"}, {"networkUserId", "U"}, {"deviceParameters", device}}));
    // The parts are joined with "_", so a leading or trailing one would mean that the system name
    // or the application version came out empty.
    EXPECT_EQ(device.front() != '_' && device.back() != '_', true);
}

TEST(ChatReasonsContentEntity, EveryKeyIsRequired) {
    auto read = [](const json& body) { return BaseEntity::parse<ChatReasonsContentEntity>(body.dump()); };
    // The code is passed as JSON rather than as a string so that a case can give it the number 12,
    // which must be refused.
    auto reason = [](json code) { return json{{"code", code}, {"title", "Billing"}, {"initialMessage", "Help"}}; };
    auto document = [](json reasons) {
        return json{{"components", json::array({{{"ComponentProperties", {{"chatReasons", reasons}}}}})}};
    };
    // Unknown members are ignored at both levels, and a component may have an empty reasons list.
    // The order of the reasons is kept, so index 1 is code "10".
    auto two = read(json{{"components", json::array({{{"ComponentProperties", {{"chatReasons", json::array({reason("9"), reason("10")})}, {"x", 1}}}},
                                                     {{"ComponentProperties", {{"chatReasons", json::array()}}}}})},
                         {"extra", true}});
    ASSERT_TRUE(two);
    ASSERT_EQ(two->components.size(), 2u);
    EXPECT_EQ(two->components[0].ComponentProperties.chatReasons[1].code, "10");
    auto none = read({{"components", json::array()}});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->components.empty());

    json noMessage = reason("1");
    noMessage.erase("initialMessage");
    // One bad reason refuses the document even next to a good one. The third case differs only in
    // the lower-case first letter of componentProperties, so keys are matched by case. The others
    // put an object, a null or a bare array where something else is needed.
    const json broken[] = {
        document(json::array({reason("1"), reason(12)})),
        document(json::array({reason("1"), noMessage})),
        json{{"components", json::array({{{"componentProperties", {{"chatReasons", json::array()}}}}})}},
        document(json::object()),
        json{{"components", nullptr}},
        json::array(),
    };
    for (const auto& body : broken) {
        EXPECT_FALSE(read(body)) << body.dump();
    }
}

} // namespace chat_records_tests
} // namespace rizirara
