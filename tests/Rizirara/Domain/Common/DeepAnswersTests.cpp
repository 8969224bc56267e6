/*
 * Feeds seven gateway answer readers the same three probes: a plain value, nesting that stays
 * within the parser's depth limit, and nesting far beyond it. Each entry of readers() pairs a
 * function that writes a valid answer around the probe with one that tells whether the entity's
 * own reader accepted it. The single test walks that table, so a new reader is covered by adding
 * an entry whose answer is valid when the probe is harmless.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Accounts/Notification/NotificationEntity.hpp"
#include "Rizirara/Domain/Accounts/Notification/TextCapablePTNEntity.hpp"
#include "Rizirara/Domain/Profile/ProfileEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/QuestionListEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnsEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Users/UserEntityList.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "tests/support/NestedJSON.hpp"

namespace rizirara {
namespace deep_answers_tests {

using testsupport::nestedArrays;

// Every hand-written reader of a gateway answer, over an answer that is valid
// but for one member, "extra", which nests as deep as the test says.
struct Reader {
    const char* name;
    // The argument is pasted in as raw JSON text, so it must be a complete value by itself.
    std::function<std::string(const std::string& extra)> answer;
    std::function<bool(const std::string&)> reads;
};

std::vector<Reader> readers() {
    return {
        {"users", [](const std::string& x) { return R"([{"id":"u1","extra":)" + x + "}]"; },
         [](const std::string& a) { return UserEntityList::parse(a) != nullptr; }},
        {"security questions", [](const std::string& x) { return R"([{"questionCode":"Q1","extra":)" + x + "}]"; },
         [](const std::string& a) { return QuestionListEntity::parse(a) != nullptr; }},
        {"security section", [](const std::string& x) { return R"({"pin":"1234","extra":)" + x + "}"; },
         [](const std::string& a) { return SecurityQstnsEntity::parse(a) != nullptr; }},
        {"profile",
         [](const std::string& x) {
             // The probe has the deepest place here: the outer object, the users array and the
             // user object enclose it. The other answers enclose it in one or two levels.
             return R"({"subscription":{"id":"S1","ptn":"5555550100","nickName":"Phone","itemId":"I1"},)"
                    R"("users":[{"id":"u1","extra":)" +
                    x +
                    R"(}],"billingContact":{"address":{"city":"Springfield"}},)"
                    R"("account":{"id":"1","type":"I","subtype":"R","accountStatus":"O"}})";
         },
         [](const std::string& a) { return ProfileEntity::parse(a) != nullptr; }},
        {"lines",
         [](const std::string& x) {
             return R"([{"id":"S1","ptn":"5555550100","nickName":"Phone","itemId":"I1","extra":)" + x + "}]";
         },
         [](const std::string& a) { return SubscriberEntity::decodeList(a).has_value(); }},
        {"text-capable numbers", [](const std::string& x) { return R"({"textCapablePTNs":["1"],"extra":)" + x + "}"; },
         [](const std::string& a) { return TextCapablePTNEntity::parse(a) != nullptr; }},
        {"text message answer",
         [](const std::string& x) { return R"({"sendnotificationresponse":{"status":"SUCCESS","extra":)" + x + "}}"; },
         [](const std::string& a) { return NotificationEntity::parse(a) != nullptr; }},
    };
}

TEST(DeepAnswers, ReadersTakeAnswersWithinTheDepthLimitAndRefuseDeeperOnes) {
    // The answers above put "extra" at most three levels down.
    const std::string withinLimit = nestedArrays(veltro::JSONParser::maxDepth - 3);
    for (const auto& reader : readers()) {
        SCOPED_TRACE(reader.name);
        // Shows first that the answer is otherwise valid; without this, the refusal below could
        // have another cause than depth.
        EXPECT_TRUE(reader.reads(reader.answer("1")));
        EXPECT_TRUE(reader.reads(reader.answer(withinLimit)));
        // The refusal has to arrive as an ordinary empty result, since a stack overflow would end
        // the whole test program.
        EXPECT_FALSE(reader.reads(reader.answer(nestedArrays(testsupport::kStackBreakingDepth))));
    }
}

} // namespace deep_answers_tests
} // namespace rizirara
