/*
 * Feeds JSON texts to ABTestEntity and checks which fields come out present, which stay absent and
 * which inputs give no document at all. The decoding tests go through the local decode(), whose
 * null result stands for a failed parse, so a document is asserted before it is dereferenced. The
 * description tests build components directly and compare whole strings, which makes each space
 * and line break in them part of the expectation. The last test checks how raw ids map to the key
 * enums.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ABTestEntity.hpp"
#include "Platform/System/Console.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace ab_test_entity_tests {

using veltro::ABTestEntity;
using veltro::BaseEntity;

// Decodes quietly: a document that does not decode writes its reason to the console.
std::shared_ptr<ABTestEntity> decode(const std::string& json) {
    // The silent sink is in place only while the text is parsed, so output written after decode()
    // returns is not swallowed by this lambda.
    platform::Console::setSink([](std::string_view) {});
    auto document = BaseEntity::parse<ABTestEntity>(json);
    platform::Console::setSink(nullptr);
    return document;
}

// Documents that decode: absent and empty arrays differ, keys are matched
// exactly, nulls leave fields absent, texts are kept as received.
TEST(ABTestEntityDecoding, KeepsWhatArrivedAndTellsAbsentFromEmpty) {
    // An empty object is a valid document: the result is non-null and all three arrays are absent.
    auto empty = decode("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->ctaComponent);
    EXPECT_FALSE(empty->buttonComponent);
    EXPECT_FALSE(empty->subscriberHeaderComponent);

    // The two elements differ on purpose. The first uses the keys the decoder knows plus an extra
    // "other"; the second spells two keys differently and sets "style" to null. Neither the
    // unknown keys nor the nulls may make the parse fail.
    auto document = decode(R"({
        "ctaComponent": [
            {"id": "UPGRADE", "templateId": "A", "title": "New phone", "subTitle": "Trade in",
             "imageURL": "https://img.example/cta.png", "style": {"titleColor": "#112233"}, "other": 1},
            {"id": "upgrade", "templateID": "B", "subtitle": "lower-case t", "style": null}
        ],
        "buttonComponent": [],
        "subscriberHeaderComponent": null,
        "unknown": {"x": [1, 2]}
    })");
    ASSERT_TRUE(document);
    ASSERT_TRUE(document->ctaComponent);
    ASSERT_EQ(document->ctaComponent->size(), 2u);
    // These references point into the document's own vector, so the document has to outlive them.
    const auto& first = (*document->ctaComponent)[0];
    EXPECT_EQ(first.id(), std::optional<std::string>("UPGRADE"));
    EXPECT_EQ(first.templateID(), std::optional<std::string>("A"));
    EXPECT_EQ(first.subTitle(), std::optional<std::string>("Trade in"));
    EXPECT_EQ(first.imageURL(), std::optional<std::string>("https://img.example/cta.png"));
    // A style with a single color is still a present style; the colors it does not name are absent
    // one by one.
    ASSERT_TRUE(first.style());
    EXPECT_EQ(first.style()->titleColor(), std::optional<std::string>("#112233"));
    EXPECT_FALSE(first.style()->backgroundColor());
    const auto& second = (*document->ctaComponent)[1];
    // The accessor is called templateID() but the JSON key is "templateId", so the "B" sent under
    // "templateID" is ignored like any unknown key.
    EXPECT_FALSE(second.templateID()) << "\"templateID\" is not the key";
    EXPECT_FALSE(second.subTitle()) << "\"subtitle\" is not the key";
    EXPECT_FALSE(second.style());
    // The optional tells the two cases apart: [] gives a present vector of size 0, while the null
    // for subscriberHeaderComponent gives no vector.
    ASSERT_TRUE(document->buttonComponent);
    EXPECT_TRUE(document->buttonComponent->empty());
    EXPECT_FALSE(document->subscriberHeaderComponent);

    // Covers the other two arrays with content. The empty object in the header array is an element
    // too, so three headers are expected, not two.
    auto buttons = decode(R"({"buttonComponent": [{"id": "UPGRADE_BTN", "style": {"activeBorderColor": "",
        "activeTitleColor": "#ffffff"}}], "subscriberHeaderComponent": [{}, {"id": "SUBSCRIBER_HEADER",
        "templateId": "T2", "switchTitleSubTitle": true}, {"id": "SUBSCRIBER_HEADER", "templateID": "T3"}]})");
    ASSERT_TRUE(buttons);
    const auto& style = (*buttons->buttonComponent)[0].style();
    ASSERT_TRUE(style);
    EXPECT_EQ(style->activeBorderColor(), std::optional<std::string>("")) << "an empty text stays present";
    EXPECT_EQ(style->activeTitleColor(), std::optional<std::string>("#ffffff"));
    EXPECT_FALSE(style->inactiveTitleColor());
    const auto& headers = *buttons->subscriberHeaderComponent;
    ASSERT_EQ(headers.size(), 3u);
    EXPECT_FALSE(headers[0].id());
    EXPECT_FALSE(headers[0].switchTitleSubTitle());
    EXPECT_EQ(headers[1].templateID(), std::optional<std::string>("T2"));
    // Comparing with an optional checks both presence and value; testing the optional alone would
    // also pass for a present false.
    EXPECT_EQ(headers[1].switchTitleSubTitle(), std::optional<bool>(true));
    // Both headers of the landing's id stay, in their order; "templateID" is not the key.
    EXPECT_EQ(headers[2].id(), std::optional<std::string>("SUBSCRIBER_HEADER"));
    EXPECT_FALSE(headers[2].templateID());
}

// One value of the wrong JSON type anywhere fails the whole document: no
// partial document, not even the arrays that would have decoded alone.
TEST(ABTestEntityDecoding, AValueOfTheWrongTypeFailsTheWholeDocument) {
    // The first two texts have the wrong root and the last is not JSON. The others hide one bad
    // value at various depths, twice beside an empty array that is valid by itself. The flag cases
    // show that nothing is converted: neither "true" nor 1 is taken as a boolean.
    const char* cases[] = {
        R"([])",
        R"("text")",
        R"({"ctaComponent": [{"id": "UPGRADE", "title": 5}], "buttonComponent": []})",
        R"({"ctaComponent": [{"imageURL": 7}]})",
        R"({"ctaComponent": [{"style": "red"}]})",
        R"({"ctaComponent": ["UPGRADE"]})",
        R"({"ctaComponent": {"id": "UPGRADE"}})",
        R"({"buttonComponent": [{"style": {"inactiveBorderColor": false}}]})",
        R"({"subscriberHeaderComponent": [{"switchTitleSubTitle": "true"}]})",
        R"({"subscriberHeaderComponent": [{"switchTitleSubTitle": 1}]})",
        R"({"ctaComponent": [], "subscriberHeaderComponent": [{"id": {}}]})",
        "not json",
    };
    for (const char* json : cases) EXPECT_FALSE(decode(json)) << json;
}

// The debug log's texts: every field on a line of its own, an absent one
// empty, the style's text inserted as it is.
TEST(ABTestEntityDescription, ListsEveryFieldAndEachArrayOrNil) {
    EXPECT_EQ(veltro::CTAComponent().description(),
              "{\n    id: \n    templateID: \n    title: \n    subTitle: \n    imageURL: \n    style: \n}");
    // The style's text keeps its own indentation when inserted, so its fields line up with the
    // button's and the result ends in two closing braces, each on its own line.
    veltro::ButtonComponent button("UPGRADE_BTN", std::nullopt, "Go",
                                   veltro::ButtonComponent::Style(std::nullopt, "#fff"));
    EXPECT_EQ(button.description(),
              "{\n    id: UPGRADE_BTN\n    templateID: \n    title: Go\n    style: {\n    activeBackgroundColor: "
              "\n    activeTitleColor: #fff\n    activeBorderColor: \n    inactiveBackgroundColor: \n"
              "    inactiveTitleColor: \n    inactiveBorderColor: \n}\n}");
    // A flag prints differently from a text: a present one is wrapped as Optional(false) and an
    // absent one reads nil, where an absent text leaves nothing after the colon.
    EXPECT_EQ(veltro::SubscriberHeaderComponent("H", std::nullopt, false).description(),
              "{\n    id: H\n    templateID: \n    switchTitleSubTitle: Optional(false)\n}");

    // One array in each state: present but empty, absent, and holding one component. The empty one
    // prints neither text nor line break, so "buttonComponent:" follows on the same line; the
    // absent one prints "nil " and a line break.
    ABTestEntity document;
    document.ctaComponent.emplace();
    document.subscriberHeaderComponent = {veltro::SubscriberHeaderComponent()};
    EXPECT_EQ(document.description(),
              "ABTestEntity {\nctaComponent: buttonComponent: nil \nsubscriberHeaderComponent: {\n    id: \n"
              "    templateID: \n    switchTitleSubTitle: nil\n}\n");
}

// Only the exact ids are known.
TEST(ABTestComponentKeys, MatchOnlyTheExactIds) {
    using veltro::fromRawValue;
    // Each component type has its own key enum, so the template argument decides which id is
    // accepted. The rejected texts differ from the accepted ones only in letter case.
    EXPECT_TRUE(fromRawValue<veltro::CTAComponent::CTAComponentKeys>(std::string_view("UPGRADE")));
    EXPECT_FALSE(fromRawValue<veltro::CTAComponent::CTAComponentKeys>(std::string_view("Upgrade")));
    EXPECT_TRUE(fromRawValue<veltro::ButtonComponent::ButtonComponentKeys>(std::string_view("UPGRADE_BTN")));
    EXPECT_FALSE(fromRawValue<veltro::ButtonComponent::ButtonComponentKeys>(std::string_view("upgrade_btn")));
    EXPECT_TRUE(fromRawValue<veltro::SubscriberHeaderComponent::SubscriberHeaderComponentKeys>(
        std::string_view("SUBSCRIBER_HEADER")));
}

} // namespace ab_test_entity_tests
