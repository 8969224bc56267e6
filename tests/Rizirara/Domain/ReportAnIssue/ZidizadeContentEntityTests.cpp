#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/ReportAnIssue/ZidizadeContentEntity.hpp"

namespace rizirara {
namespace {

using nlohmann::json;

json component(std::vector<std::pair<std::string, std::string>> entries) {
    json issues = json::array();
    for (const auto& [code, title] : entries) issues.push_back({{"code", code}, {"title", title}});
    return {{"ComponentType", "list"}, {"ComponentProperties", {{"reportingissues", issues}}}};
}

json child(const std::string& id, json components) {
    return {{"id", id}, {"title", id}, {"lastModified", "x"}, {"components", std::move(components)}};
}

json page(json components, json children) {
    return {{"id", "issues"}, {"title", "Report"}, {"lastModified", "1"}, {"components", std::move(components)},
            {"children", std::move(children)}, {"description", "ignored"}};
}

std::shared_ptr<ZidizadeContentEntity> decode(const json& document) {
    return veltro::BaseEntity::parse<ZidizadeContentEntity>(document.dump());
}

TEST(ZidizadeContentEntityTest, QualityChoicesAndPoorExperienceIssuesAreFound) {
    auto entity = decode(page({component({{"Poor", "Poor"}, {"Fair", "Fair"}})},
                              {child("poor", {component({{"x", "lower case"}})}), child("Poor", json::array()),
                               child("Poor", {component({{"Slow data", "Slow"}}), component({{"z", "z"}})})}));
    ASSERT_TRUE(entity);
    ASSERT_TRUE(entity->getExperienceQuality());
    EXPECT_EQ(entity->getExperienceQuality()->size(), 2u);
    auto poor = entity->getPoorExperienceIssues();
    ASSERT_TRUE(poor);
    ASSERT_EQ(poor->size(), 1u);
    EXPECT_EQ(poor->at(0).code, "Slow data");

    auto bare = decode(page(json::array(), json::array()));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->getExperienceQuality());
    EXPECT_FALSE(bare->getPoorExperienceIssues());
    auto emptyEntries = decode(page({component({})}, json::array()));
    ASSERT_TRUE(emptyEntries && emptyEntries->getExperienceQuality());
    EXPECT_TRUE(emptyEntries->getExperienceQuality()->empty());

    EXPECT_EQ(veltro::fromRawValue<ZidizadeContentEntity::IssueCode>(std::string_view("Slow data")),
              ZidizadeContentEntity::IssueCode::slowData);
    EXPECT_FALSE(veltro::fromRawValue<ZidizadeContentEntity::IssueCode>(std::string_view("slow data")));
    EXPECT_EQ(veltro::rawValue(ZidizadeContentEntity::IssueCode::cantAccessData).size(), 19u);
}

TEST(ZidizadeContentEntityTest, EveryMemberIsRequiredAtEveryDepth) {
    const json good = page({component({{"a", "A"}})}, {child("Poor", {component({{"b", "B"}})})});
    ASSERT_TRUE(decode(good));
    const std::vector<std::pair<std::string, json>> breaks = {
        {"/children", nullptr},
        {"/children/0/components/0/ComponentProperties/reportingissues/0/code", 3},
        {"/components/0/ComponentProperties", "x"},
        {"/lastModified", nullptr},
    };
    for (const auto& [pointer, value] : breaks) {
        SCOPED_TRACE(pointer);
        auto broken = good;
        broken[json::json_pointer(pointer)] = value;
        EXPECT_FALSE(decode(broken));
    }
    auto lowerCaseKey = good;
    lowerCaseKey["components"][0]["componentType"] = lowerCaseKey["components"][0]["ComponentType"];
    lowerCaseKey["components"][0].erase("ComponentType");
    EXPECT_FALSE(decode(lowerCaseKey));
}

} // namespace
} // namespace rizirara
