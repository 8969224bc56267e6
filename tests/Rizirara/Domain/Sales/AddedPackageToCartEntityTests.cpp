#include <gtest/gtest.h>

#include <string>

#include "Rizirara/Domain/Sales/AddedPackageToCartEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace added_package_to_cart_entity_tests {

std::shared_ptr<AddedPackageToCartEntity> read(const char* body) {
    return veltro::BaseEntity::parse<AddedPackageToCartEntity>(body);
}

TEST(AddedPackageToCartEntity, ThePackagesInOrderOrNothing) {
    auto added = read(R"({"packages":[{"packageId":"PK-1","status":"NEW"},{"packageId":""}],"cartId":"C"})");
    ASSERT_TRUE(added);
    ASSERT_EQ(added->packages.size(), 2u);
    EXPECT_EQ(added->packages[0].packageId, "PK-1");
    EXPECT_EQ(added->packages[1].packageId, "");
    auto none = read(R"({"packages":[]})");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->packages.empty());

    for (const char* body : {R"({})", R"({"packages":null})", R"({"packages":{"packageId":"PK-1"}})",
                             R"({"packages":["PK-1"]})", R"({"packages":[{"packageId":"PK-1"},{"packageId":7}]})",
                             R"({"packages":[{"packageId":null}]})", R"({"packages":[{"id":"PK-1"}]})", "[]"}) {
        EXPECT_FALSE(read(body)) << body;
    }
}

} // namespace added_package_to_cart_entity_tests
} // namespace rizirara
