/*
 * Checks how security question records are read from JSON and how the body for changing a question
 * is written. The three entities differ in strictness: the catalogue rejects a malformed list as a
 * whole, the profile section drops only an unusable question, and the request record turns
 * unusable fields into absent ones. Most cases sit in tables, with the input traced on failure.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/SecurityQuestions/QuestionListEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnsEntity.hpp"

namespace rizirara {
namespace security_records_tests {

using nlohmann::json;
using Opt = std::optional<std::string>;

TEST(QuestionListEntityTest, CatalogueAnswers) {
    struct Case {
        const char* body;
        bool decodes;
        std::vector<std::pair<Opt, Opt>> questions;
    };
    // The top level must be an array and each element an object, so one stray "PET" rejects the
    // list even after a good entry. An empty array is a valid catalogue, but empty text is not.
    const std::vector<Case> cases{
        {"[]", true, {}},
        {R"([{"questionCode":"PET","questionContent":"Pet?"},{"questionCode":"CAR","questionContent":"Car?"}])",
         true,
         {{"PET", "Pet?"}, {"CAR", "Car?"}}},
        // An empty element keeps its place; a non-string value is absent.
        {R"([{},{"questionCode":7,"questionContent":"Seven?"}])", true, {{Opt(), Opt()}, {Opt(), "Seven?"}}},
        {R"({"questionCode":"PET"})", false, {}},
        {R"([{"questionCode":"PET"},"PET"])", false, {}},
        {"not json", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        auto list = QuestionListEntity::parse(c.body);
        ASSERT_EQ(list != nullptr, c.decodes);
        // A rejected body gives a null list, so the checks below must be skipped.
        if (!list) continue;
        ASSERT_TRUE(list->questions.has_value());
        ASSERT_EQ(list->questions->size(), c.questions.size());
        for (std::size_t i = 0; i < c.questions.size(); ++i) {
            EXPECT_EQ((*list->questions)[i].questionCode, c.questions[i].first);
            EXPECT_EQ((*list->questions)[i].questionContent, c.questions[i].second);
        }
    }
}

TEST(SecurityEntityTest, ProfileSecuritySections) {
    struct Case {
        json data;
        bool hasQuestion;
        std::string pin;
    };
    const json question = {{"type", "PET"}, {"content", "Pet?"}, {"answer", "rex"}};
    // The question exists only when type, content and answer are all text; a missing or numeric
    // answer drops it. The PIN is read independently: it survives a bad question, and when missing
    // or numeric it becomes an empty string.
    const std::vector<Case> cases{
        {{{"question", question}, {"pin", "1234"}}, true, "1234"},
        {{{"question", question}}, true, ""},
        {{{"question", question}, {"pin", 1234}}, true, ""},
        {{{"question", {{"type", "PET"}, {"content", "Pet?"}}}, {"pin", "1234"}}, false, "1234"},
        {{{"question", {{"type", "PET"}, {"content", "Pet?"}, {"answer", 5}}}, {"pin", "1"}}, false, "1"},
        {{{"question", "PET"}, {"pin", "1"}}, false, "1"},
        {json::object(), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.dump());
        // Construction succeeds for each of these inputs, so callers learn of a missing question
        // only from the null pointer.
        SecurityEntity security(c.data);
        EXPECT_EQ(security.questionList != nullptr, c.hasQuestion);
        EXPECT_EQ(security.pin, c.pin);
        if (security.questionList) {
            EXPECT_EQ(security.questionList->type, "PET");
            EXPECT_EQ(security.questionList->content, "Pet?");
            EXPECT_EQ(security.questionList->answer, "rex");
        }
    }
}

TEST(SecurityQstnsEntityTest, ChangeBodies) {
    using Q = SecurityQstnsEntity::Question;
    struct Case {
        const char* name;
        std::optional<Q> question;
        std::optional<json> body;
    };
    // The current type and answer are sent as a pair: with "CAR" but no answer, both keys are left
    // out. A missing new type is different, since its key stays with a null value. Without a
    // question there is no body at all, not an empty object.
    const std::vector<Case> cases{
        {"new only", Q("PET", "rex"), json{{"question", {{"type", "PET"}, {"answer", "rex"}}}}},
        {"with current",
         Q("PET", "rex", "CAR", "volvo"),
         json{{"question",
               {{"type", "PET"}, {"answer", "rex"}, {"currentQuestionType", "CAR"}, {"currentAnswer", "volvo"}}}}},
        {"half a current", Q("PET", "rex", "CAR", std::nullopt), json{{"question", {{"type", "PET"}, {"answer", "rex"}}}}},
        {"no type", Q(std::nullopt, "rex"), json{{"question", {{"type", nullptr}, {"answer", "rex"}}}}},
        {"no question", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The PINs never travel in the question body.
        SecurityQstnsEntity entity(c.question, "1111", "2222");
        EXPECT_EQ(entity.getQuestionDictionary(), c.body);
    }
}

TEST(SecurityQstnsEntityTest, ReadsTheRequestRecord) {
    // The numeric currentAnswer becomes absent while the fields around it are kept, so one bad
    // value does not lose the record.
    auto entity = SecurityQstnsEntity::parse(
        R"({"question":{"type":"PET","answer":"rex","currentQuestionType":"CAR","currentAnswer":9},"pin":"1","currentPin":"2"})");
    ASSERT_TRUE(entity);
    ASSERT_TRUE(entity->question);
    EXPECT_EQ(entity->question->type, "PET");
    EXPECT_EQ(entity->question->answer, "rex");
    EXPECT_EQ(entity->question->currentQuestionType, "CAR");
    EXPECT_EQ(entity->question->currentAnswer, std::nullopt);
    EXPECT_EQ(entity->pin, "1");
    EXPECT_EQ(entity->currentPin, "2");

    // A question that is not an object is dropped and the record still parses, but a top level
    // that is not an object is rejected.
    auto withoutQuestion = SecurityQstnsEntity::parse(R"({"question":"PET","pin":"1"})");
    ASSERT_TRUE(withoutQuestion);
    EXPECT_FALSE(withoutQuestion->question);
    EXPECT_FALSE(SecurityQstnsEntity::parse("[]"));
}

} // namespace security_records_tests
} // namespace rizirara
