/*
 * Checks both directions of the notification exchange: requests encoded to JSON bodies, and server
 * answers decoded to entities. A request can encode itself, and the enclosure takes a shared
 * pointer to one and puts that record under "notificationRequest". On the way back, a malformed
 * answer gives no entity at all, while a well-formed refusal gives one that says it failed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Accounts/Notification/NotificationEntity.hpp"
#include "Rizirara/Domain/Accounts/Notification/NotificationRequest.hpp"
#include "Rizirara/Domain/Accounts/Notification/TextCapablePTNEntity.hpp"
#include "Rizirara/Domain/Accounts/Notification/VideoChoiceNotificationRequest.hpp"

namespace rizirara {
namespace notification_tests {

using nlohmann::json;
using Enclosure = NotificationRequestEnclosure;

TEST(NotificationRequests, TheRecordStandsOneLevelDownInTheCompactBody) {
    // The enumerator names are not the texts sent: Flow::SMS goes out as
    // "accountSecurityForgotPinSQASMS" and Setting::SMSANSWER as "SECURITYANSWER".
    auto security = std::make_shared<NotificationRequest>(Enclosure::Method::SMS, Enclosure::Flow::SMS, "5555550100",
                                                          NotificationRequest::Setting::SMSANSWER);
    auto body = Enclosure(security).postData();
    ASSERT_TRUE(body);
    // Finding no space proves the compact form only because none of these values contains one; the
    // video request's number "(555) 555-0199" does, so this check would not work there.
    EXPECT_EQ(body->find(' '), std::string::npos);
    // Comparing parsed JSON keeps the test independent of the order in which members are written.
    EXPECT_EQ(json::parse(*body), (json{{"notificationRequest",
                                         {{"notificationMethod", "SMS"},
                                          {"flow", "accountSecurityForgotPinSQASMS"},
                                          {"preferenceOpted", "5555550100"},
                                          {"notificationSetting", "SECURITYANSWER"}}}}));
    // Without the enclosure the same record has its members at the top level.
    EXPECT_EQ(json::parse(*security->postData())["notificationSetting"], "SECURITYANSWER");

    auto video = std::make_shared<VideoChoiceNotificationRequest>(Enclosure::Method::SMS, Enclosure::Flow::videoChoice,
                                                                  "(555) 555-0199");
    EXPECT_EQ(json::parse(*Enclosure(video).postData()),
              (json{{"notificationRequest",
                     {{"notificationMethod", "SMS"}, {"flow", "videoChoiceSMSLink"}, {"vcTextPtn", "(555) 555-0199"}}}}));
}

TEST(NotificationRequests, TextThatIsNotUtf8GivesNoBody) {
    // The byte 0xff cannot occur in UTF-8, so the text has no JSON form. The failure must come out
    // as an empty result, not as an exception that reaches the caller.
    auto video = std::make_shared<VideoChoiceNotificationRequest>(Enclosure::Method::SMS, Enclosure::Flow::videoChoice,
                                                                  std::string("55\xff"));
    EXPECT_FALSE(Enclosure(video).postData());
}

TEST(NotificationAnswers, StatusIsSuccessInAnyCase) {
    // The two flags separate an unreadable answer from a refusal: "FAILED" decodes and leaves
    // isSuccess false, while the number 1 as status gives no entity.
    const struct {
        const char* body;
        bool decodes;
        bool success;
    } cases[] = {
        {R"({"sendnotificationresponse":{"status":"SUCCESS"}})", true, true},
        {R"({"sendnotificationresponse":{"status":"Success","x":1}})", true, true},
        {R"({"sendnotificationresponse":{"status":"FAILED"}})", true, false},
        {R"({"sendnotificationresponse":{"status":1}})", false, false},
        {R"({"sendnotificationresponse":"SUCCESS"})", false, false},
        {R"({"status":"SUCCESS"})", false, false},
        {R"([1])", false, false},
        {"not json", false, false},
    };
    for (const auto& c : cases) {
        auto entity = NotificationEntity::parse(c.body);
        EXPECT_EQ(entity != nullptr, c.decodes) << c.body;
        // Rows that must not decode have no entity to look into, so success is compared only when
        // there is one.
        if (entity) {
            EXPECT_EQ(entity->isSuccess, c.success) << c.body;
        }
    }
}

TEST(NotificationAnswers, TextCapableNumbersKeepOrderAndDuplicates) {
    auto entity = TextCapablePTNEntity::parse(R"({"textCapablePTNs":["5555550101","5555550100","5555550101"]})");
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->textCapablePTNs, (std::vector<std::string>{"5555550101", "5555550100", "5555550101"}));
    // An empty list is a valid answer, unlike a missing key.
    EXPECT_TRUE(TextCapablePTNEntity::parse(R"({"textCapablePTNs":[]})"));
    // One number among the texts discards the whole list, including the good entry before it.
    for (const char* body : {R"({"textCapablePTNs":["5555550100",5555550101]})", R"({"textCapablePTNs":"5555550100"})",
                             R"({})", R"([])"}) {
        EXPECT_FALSE(TextCapablePTNEntity::parse(body)) << body;
    }
}

} // namespace notification_tests
} // namespace rizirara
