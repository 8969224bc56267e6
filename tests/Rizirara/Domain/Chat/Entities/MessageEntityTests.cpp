/*
 * Checks how chat answers are decoded, and how a form carried inside a message's text is
 * recognised and read. The message helper wraps one set of fields in a one-element "messages"
 * array and sends it through MessageEntity::parse, so field tests enter the same way as whole
 * answers. Two policies stand against each other. A message field of the wrong type falls back to
 * its default and leaves the message readable, while a DynamicMessageText with one bad part is
 * refused whole. dynamicForm builds a body that decodes, which the tests then spoil one part at a
 * time.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "Rizirara/Domain/Chat/Entities/MessageEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace message_entity_tests {

using nlohmann::json;

// The result is handed back unchecked, and many tests dereference it at once. That holds because
// an object of any fields, even {}, counts as a message.
std::shared_ptr<MessageEntity> message(json fields) {
    return MessageEntity::parse(json{{"messages", json::array({std::move(fields)})}}.dump());
}

TEST(MessageEntity, APollAnswerYieldsItsFirstMessageAtMost) {
    auto first = MessageEntity::parse(R"({"messages":[{"messageText":"one"},{"messageText":"two"}]})");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->messageText, "one");
    // In the third body the first element, {}, would be a message on its own; the string after it
    // makes the whole list unreadable. A bare array without the "messages" key is refused too.
    for (const char* body : {R"({"messages":[]})", R"([{"messageText":"one"}])", R"({"messages":[{},"two"]})",
                             R"({"messages":{}})", R"({})", "not json", ""}) {
        EXPECT_FALSE(MessageEntity::parse(body)) << body;
    }
}

TEST(MessageEntity, ValuesOfUnexpectedTypesFallBackToTheirDefaults) {
    auto full = message({{"agentName", "Ann"}, {"event.agent_last_name", "Lee_12345678"}, {"agentIsTypingState", true},
                         {"agentID", "AG-1"}, {"agent.alias", "Ann L."}, {"messageText", "Hi"},
                         {"queueDepth", "3"}, {"waitTime", 30}, {"state", "agentIsTyping"}, {"type", "2"},
                         {"display.text", "Ann is typing"}, {"url", "u"}});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->agentName, "Ann");
    EXPECT_EQ(full->agentLastName, "Lee_12345678");
    EXPECT_TRUE(full->agentIsTypingState);
    EXPECT_EQ(full->agentID, "AG-1");
    EXPECT_EQ(full->from, "Ann L.");
    // queueDepth travels as text and waitTime as a number; neither is read in the other's form.
    EXPECT_EQ(full->queueDepth, 3);
    EXPECT_EQ(full->waitTime, 30);
    EXPECT_EQ(full->state, MessageState::AGENT_IS_TYPING);
    EXPECT_EQ(full->type, AgentIsTypingType::StartedTyping);
    EXPECT_EQ(full->displayText, "Ann is typing");
    EXPECT_EQ(full->url, "u");

    auto empty = message(json::object());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->agentName.empty() && empty->messageText.empty() && empty->from.empty());
    EXPECT_FALSE(empty->agentID || empty->state || empty->type || empty->waitTime || empty->displayText);
    EXPECT_EQ(empty->queueDepth, 0);

    struct Depth {
        json value;
        std::int64_t expected;
    };
    // Only text that is a whole signed number counts: "3 " gives 0 for its trailing space, the
    // number 3 gives 0 for its type, and twenty nines give 0 because they do not fit 64 bits, not
    // the largest value.
    for (const Depth& d : {Depth{"3", 3}, Depth{3, 0}, Depth{"3 ", 0}, Depth{"-1", -1}, Depth{"+4", 4},
                           Depth{"", 0}, Depth{"99999999999999999999", 0}}) {
        EXPECT_EQ(message({{"queueDepth", d.value}})->queueDepth, d.expected) << d.value.dump();
    }
    EXPECT_FALSE(message({{"waitTime", "30"}})->waitTime);
    // A fraction is dropped, not cut down to 30.
    EXPECT_FALSE(message({{"waitTime", 30.5}})->waitTime);
    EXPECT_EQ(message({{"type", "16"}})->type, AgentIsTypingType::StoppedTyping);
    // The code must be the exact text, so the number 2 and the text "02" give nothing although "2"
    // means StartedTyping.
    for (const json& type : {json(2), json("02")}) {
        EXPECT_FALSE(message({{"type", type}})->type) << type.dump();
    }
    for (const char* state : {"AGENTISTYPING", "Closed", ""}) {
        EXPECT_FALSE(message({{"state", state}})->state) << state;
    }
    EXPECT_EQ(message({{"state", "transfer"}})->state, MessageState::TRANSFER);
    EXPECT_FALSE(message({{"agentIsTypingState", "true"}})->agentIsTypingState);
    // The dot in "agent.alias" is part of a flat key, not a path into a nested object.
    EXPECT_TRUE(message({{"agent", {{"alias", "Ann"}}}})->from.empty());
}

// formID is a json value rather than an integer so that a test can also pass text or a fraction.
json dynamicForm(json items = json::array(), json formID = 7) {
    return {{"data", {{"automatonID", 2229}, {"datapass", {{"Form_ID", formID}, {"title", "Pick"}, {"items", items}}}}}};
}

TEST(MessageEntity, FormsWrittenAsMarkupOrAsJSON) {
    auto staticForm = message({{"messageText", R"(<form data-automaton-id="2075">Yes?</form>)"}});
    EXPECT_TRUE(staticForm->isStaticForm());
    EXPECT_TRUE(staticForm->isForm());
    EXPECT_FALSE(message({{"messageText", "DATA-AUTOMATON-ID"}})->isStaticForm());

    auto dynamic = message({{"messageText", dynamicForm().dump()}});
    EXPECT_FALSE(dynamic->isStaticForm());
    EXPECT_TRUE(dynamic->isDynamicForm());
    EXPECT_TRUE(dynamic->isForm());
    auto line = message({{"messageText", "How can I help?"}});
    EXPECT_FALSE(line->isForm());
}

TEST(DynamicMessageText, ReadAsAWholeOrNotAtAll) {
    auto read = [](const json& form) { return veltro::BaseEntity::parse<DynamicMessageText>(form.dump()); };
    auto empty = read(dynamicForm());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->data.automatonID, 2229);
    EXPECT_EQ(empty->data.datapass.formID, 7);
    EXPECT_TRUE(empty->data.datapass.items.empty());
    EXPECT_FALSE(empty->data.datapass.actionButtonTitle || empty->data.datapass.cancelButtonTitle ||
                 empty->data.datapass.continueButtonTitle);

    auto items = read(dynamicForm(json::array({{{"value", "A"}, {"label1", nullptr}, {"type", "link"}}})));
    ASSERT_TRUE(items);
    // A null label1 reads as absent, while a number in its place, as below, refuses the form.
    EXPECT_FALSE(items->data.datapass.items[0].label1);
    EXPECT_EQ(items->data.datapass.items[0].type, DynamicMessageText::ButtonType::link);

    // One fault per form: no value, an unknown type, a numeric label, a form id as text, a
    // fractional form id, no datapass.
    const json broken[] = {
        dynamicForm(json::array({{{"label1", "A"}}})),
        dynamicForm(json::array({{{"value", "A"}, {"type", "danger"}}})),
        dynamicForm(json::array({{{"value", "A"}, {"label1", 3}}})),
        dynamicForm(json::array(), "7"),
        dynamicForm(json::array(), 7.5),
        {{"data", {{"automatonID", 2229}}}},
    };
    for (const auto& form : broken) {
        EXPECT_FALSE(read(form)) << form.dump();
    }
}

} // namespace message_entity_tests
} // namespace rizirara
