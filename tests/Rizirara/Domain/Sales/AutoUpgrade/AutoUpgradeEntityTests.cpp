#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara::testing {
namespace auto_upgrade_entity_tests {

using nlohmann::json;

TEST(AutoUpgradeEntity, TemplatesNeedBothIds) {
    auto options = veltro::BaseEntity::parse<AutoUpgradeEntity>(
        json{{"autoUpgradeDeviceTemplates", {{{"uniqueId", "P1"}, {"itemId", "I1"}}, {{"uniqueId", "P2"}, {"itemId", "I2"}}}}}
            .dump());
    ASSERT_TRUE(options);
    ASSERT_EQ(options->deviceTemplates.size(), 2u);
    EXPECT_EQ(options->deviceTemplates[1].uniqueId, "P2");
    EXPECT_EQ(options->deviceTemplates[1].itemId, "I2");
    EXPECT_TRUE(veltro::BaseEntity::parse<AutoUpgradeEntity>(R"({"autoUpgradeDeviceTemplates":[]})"));
    for (const char* bad : {"{}", R"({"deviceTemplates":[]})", R"({"autoUpgradeDeviceTemplates":[{"uniqueId":"P1"}]})"}) {
        EXPECT_FALSE(veltro::BaseEntity::parse<AutoUpgradeEntity>(bad)) << bad;
    }
}

TEST(AutoUpgradeAgreementStatus, DecodesStrictlyAndEncodesTheDecision) {
    auto status = veltro::BaseEntity::parse<AutoUpgradeAgreementStatus>(
        R"({"agreements":[{"uniqueId":"P2","accepted":false},{"uniqueId":"P1","accepted":true}]})");
    ASSERT_TRUE(status);
    ASSERT_EQ(status->agreements.size(), 2u);
    EXPECT_EQ(status->agreements[0].uniqueId, "P2");
    EXPECT_FALSE(status->agreements[0].accepted);
    EXPECT_TRUE(veltro::BaseEntity::parse<AutoUpgradeAgreementStatus>(R"({"agreements":[]})"));
    for (const char* bad : {"{}", R"({"agreements":null})", R"({"agreements":[{"uniqueId":"P","accepted":"true"}]})",
                            R"({"agreements":[{"uniqueId":"P","accepted":1}]})"}) {
        EXPECT_FALSE(veltro::BaseEntity::parse<AutoUpgradeAgreementStatus>(bad)) << bad;
    }
    const AutoUpgradeAgreementStatus decision("P9", false);
    EXPECT_EQ(json::parse(*veltro::BaseEntity::getJSONData(decision)),
              (json{{"agreements", {{{"uniqueId", "P9"}, {"accepted", false}}}}}));
}

} // namespace auto_upgrade_entity_tests
} // namespace rizirara::testing
