#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/PortIn/Entity/PortInEntity.hpp"
#include "Rizirara/Domain/Sales/PortIn/Entity/PortInOptionsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace port_in_records_tests {

using nlohmann::json;
using LineType = PortInEntity::SubscriptionPortInInfo::LineType;

json encoded(const PortInEntity& entity) { return json::parse(*veltro::BaseEntity::getJSONData(entity)); }

TEST(PortInOptionsEntity, DecodesTheOrderAndItsLinesStrictly) {
    const auto options = veltro::BaseEntity::parse<PortInOptionsEntity>(
        R"({"atleastOnePortInNeeded":true,"defaultNPA":"217","requiredCarrier":null,"subscriptionLineOptions":[
            {"uniqueID":"L1","isPortInMandatory":true,"participatesInPortInDiscount":false},
            {"uniqueID":"L2","isPortInMandatory":false,"participatesInPortInDiscount":true,"portInAllowed":true}]})");
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->atleastOnePortInNeeded);
    EXPECT_EQ(options->defaultNPA, "217");
    EXPECT_FALSE(options->requiredCarrier);
    ASSERT_EQ(options->subscriptionLineOptions.size(), 2u);
    EXPECT_EQ(options->subscriptionLineOptions[0].uniqueID, "L1");
    EXPECT_TRUE(options->subscriptionLineOptions[0].isPortInMandatory);
    EXPECT_FALSE(options->subscriptionLineOptions[0].portInAllowed);
    EXPECT_EQ(options->subscriptionLineOptions[1].portInAllowed, true);
    EXPECT_TRUE(options->subscriptionLineOptions[1].participatesInPortInDiscount);

    for (const char* body : {
             R"({"atleastOnePortInNeeded":false,"defaultNPA":"217","requiredCarrier":5,"subscriptionLineOptions":[]})",
             R"({"atleastOnePortInNeeded":0,"defaultNPA":"217","subscriptionLineOptions":[]})",
             R"({"atleastOnePortInNeeded":false,"subscriptionLineOptions":[]})",
             R"({"atleastOnePortInNeeded":false,"defaultNPA":"217","subscriptionLineOptions":[
                 {"uniqueId":"L1","isPortInMandatory":true,"participatesInPortInDiscount":false}]})",
             R"({"atleastOnePortInNeeded":false,"defaultNPA":"217","subscriptionLineOptions":[
                 {"uniqueID":"L1","isPortInMandatory":true,"participatesInPortInDiscount":false,"portInAllowed":"yes"}]})",
         }) {
        EXPECT_FALSE(veltro::BaseEntity::parse<PortInOptionsEntity>(body)) << body;
    }
}

TEST(PortInEntity, ASubmissionEncodesOnlyWhatItHolds) {
    const PortInEntity empty({});
    EXPECT_EQ(encoded(empty), json::parse(R"({"validateAccountInfoOffline":true,"subscriptionPortInInfo":[]})"));

    const PortInEntity setup({{"L1", LineType::lca, std::nullopt},
                              {"L2", LineType::port, "3125550123"},
                              {"L3", LineType::port, ""}});
    EXPECT_EQ(encoded(setup), json::parse(R"({"validateAccountInfoOffline":true,"subscriptionPortInInfo":[
        {"uniqueId":"L1","selectedLineType":"LCA"},
        {"uniqueId":"L2","selectedLineType":"PORT","ptn":"3125550123"},
        {"uniqueId":"L3","selectedLineType":"PORT","ptn":""}]})"));
    EXPECT_EQ(veltro::BaseEntity::getJSONData(setup)->find(' '), std::string::npos);
}

TEST(PortInEntity, DecodesTheStoredSetUpAndWritesItBackUnchanged) {
    const std::string stored =
        R"({"carrier":"Lakeside Wireless","validateAccountInfoOffline":false,"subscriptionPortInInfo":[
            {"uniqueId":"L1","selectedLineType":"PORT","ptn":"3125550123"},{"uniqueId":"L2","selectedLineType":"LCA"}]})";
    const auto setup = veltro::BaseEntity::parse<PortInEntity>(stored);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->carrier, "Lakeside Wireless");
    EXPECT_FALSE(setup->validateAccountInfoOffline);
    ASSERT_EQ(setup->subscriptionPortInInfo.size(), 2u);
    EXPECT_EQ(setup->subscriptionPortInInfo[0].selectedLineType, LineType::port);
    EXPECT_EQ(setup->subscriptionPortInInfo[1].selectedLineType, LineType::lca);
    EXPECT_FALSE(setup->subscriptionPortInInfo[1].ptn);
    EXPECT_EQ(encoded(*setup), json::parse(stored));

    for (const char* body : {
             R"({"validateAccountInfoOffline":1,"subscriptionPortInInfo":[]})",
             R"({"validateAccountInfoOffline":true})",
             R"({"carrier":7,"validateAccountInfoOffline":true,"subscriptionPortInInfo":[]})",
             R"({"validateAccountInfoOffline":true,"subscriptionPortInInfo":[{"uniqueID":"L1","selectedLineType":"LCA"}]})",
             R"({"validateAccountInfoOffline":true,"subscriptionPortInInfo":[{"uniqueId":"L1","selectedLineType":"port"}]})",
             R"({"validateAccountInfoOffline":true,"subscriptionPortInInfo":[{"uniqueId":"L1","selectedLineType":"LCA","ptn":5}]})",
         }) {
        EXPECT_FALSE(veltro::BaseEntity::parse<PortInEntity>(body)) << body;
    }
}

} // namespace port_in_records_tests
} // namespace rizirara
