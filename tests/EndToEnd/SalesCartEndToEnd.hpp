#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {

// The device session with the shop's in-memory cart and shopping session
// fresh before and after each test.
class SalesCartEndToEnd : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        rizirara::ShoppingCartEntity::shared()->clear();
    }
    void TearDown() override {
        rizirara::ShoppingCartEntity::shared()->clear();
        rizirara::ShoppingEntity::shared()->clear();
        DeviceSessionEndToEnd::TearDown();
    }

    // Adds the shopping session's device to the account's cart and makes
    // that cart the one the checkout works on.
    void putIntoCart() {
        Outcome<std::shared_ptr<rizirara::AddedPackageToCartEntity>> added;
        rizirara::CartInteractor().addPackage(added.receive(), added.fail(), nullptr);
        waitFor(added);
        ASSERT_TRUE(added.value && *added.value) << added.code();
        Outcome<std::shared_ptr<rizirara::CartDetailsEntity>> details;
        rizirara::CartRepositoryImpl().getCartDetails(details.receive(), details.fail(), nullptr);
        waitFor(details);
        ASSERT_TRUE(details.value && *details.value) << details.code();
        cartID = (*details.value)->cartID;
        rizirara::ShoppingCartEntity::shared()->cartID = cartID;
    }

    std::string cartID;
};

} // namespace veltro::testing
