#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace lumora_content_entity_tests {

using nlohmann::json;
using Properties = LumoraContentEntity::Component::ComponentProperties;

// Every property key with a text of its own ("<key> text"), two bullets each.
json properties() {
    json all = json::object();
    for (const auto& [field, key] : Properties::textKeys()) {
        all[key] = std::string(key) + " text";
    }
    all["qvSplashDescBullets"] = json::array({{{"text", "first"}}, {{"text", "second"}}});
    all["qvConfirmationDescBullets"] = json::array({{{"text", "done"}}});
    return all;
}

json document(json props = properties()) {
    return {{"id", "getready"}, {"title", "Get ready"}, {"components", json::array({{{"ComponentProperties", props}}})}};
}

std::shared_ptr<LumoraContentEntity> read(const json& body) {
    return veltro::BaseEntity::parse<LumoraContentEntity>(body.dump());
}

TEST(LumoraContentEntity, EveryKeyFillsItsOwnField) {
    EXPECT_EQ(Properties::textKeys().size(), 38u);
    json body = document();
    body["extra"] = true;
    body["components"][0]["ComponentProperties"]["qvUnknown"] = 1;
    auto content = read(body);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->id, "getready");
    EXPECT_EQ(content->title, "Get ready");
    const Properties& p = content->components.componentProperties;
    for (const auto& [field, key] : Properties::textKeys()) {
        EXPECT_EQ(p.*field, std::string(key) + " text");
    }
    // Spot checks of keys whose wording differs from their fields.
    EXPECT_EQ(p.getInLineButton, "qvGetStatusLabel text");
    EXPECT_EQ(p.splashBannerImageURL, "qvSplashBanerImg text");
    EXPECT_EQ(p.mangageNoReservationTitle, "qvMangageNoReservationDesc text");
    EXPECT_EQ(p.confirmationBannerImage, "qvConformationBannerImage text");
    ASSERT_EQ(p.splashDescriptionBullets.size(), 2u);
    EXPECT_EQ(p.splashDescriptionBullets[1].text, "second");
    ASSERT_EQ(p.confirmationDescriptionBullets.size(), 1u);
    EXPECT_EQ(p.confirmationDescriptionBullets[0].text, "done");
}

TEST(LumoraContentEntity, KeepsTheFirstOfSeveralCompleteComponents) {
    json second = properties();
    second["qvYesButton"] = "Second yes";
    json body = document();
    body["components"].push_back({{"ComponentProperties", second}});
    auto content = read(body);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->components.componentProperties.yesButton, "qvYesButton text");
    // Each of the entity's fields is written as well as read: the component
    // of another document takes the place of this one's.
    auto other = read(document(second));
    ASSERT_TRUE(other);
    content->components = other->components;
    EXPECT_EQ(content->components.componentProperties.yesButton, "Second yes");

    second.erase("qvNoButton");
    body["components"][1] = {{"ComponentProperties", second}};
    EXPECT_FALSE(read(body));
}

TEST(LumoraContentEntity, EmptyTextsAndListsDecode) {
    json props = properties();
    props["qvSplashSubhdr1"] = "";
    props["qvSplashDescBullets"] = json::array();
    auto content = read(document(props));
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->components.componentProperties.splashSubHeader1.empty());
    EXPECT_TRUE(content->components.componentProperties.splashDescriptionBullets.empty());
}

TEST(LumoraContentEntity, AnyMissingOrMistypedValueFailsTheDocument) {
    auto without = [](const char* key) {
        json props = properties();
        props.erase(key);
        return document(props);
    };
    auto with = [](const char* key, json value) {
        json props = properties();
        props[key] = std::move(value);
        return document(props);
    };
    json lowerCase = document();
    lowerCase["components"][0] = {{"componentProperties", properties()}};
    json misspelled = without("qvSplashBanerImg");
    misspelled["components"][0]["ComponentProperties"]["qvSplashBannerImg"] = "img";
    json noTitle = document();
    noTitle.erase("title");
    json noComponents = document();
    noComponents["components"] = json::array();

    const json bodies[] = {
        lowerCase,
        misspelled,
        with("qvYesButton", 1),
        with("qvNoButton", nullptr),
        with("qvSplashDescBullets", json::array({"plain"})),
        with("qvConfirmationDescBullets", json::array({{{"text", 2}}})),
        without("qvReserveLabel"),
        without("qvConfirmationDescBullets"),
        noTitle,
        noComponents,
    };
    for (const auto& body : bodies) {
        EXPECT_FALSE(read(body)) << body.dump().substr(0, 120);
    }
}

} // namespace lumora_content_entity_tests
} // namespace rizirara
