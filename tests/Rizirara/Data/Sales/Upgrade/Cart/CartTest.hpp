#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {

// A signed-in account and line, an empty disk cache, an empty cart holder and
// shopping session.
class CartTest : public DomainTest {
protected:
    static constexpr const char* kAccount = "100000001";
    static constexpr const char* kLine = "SUB-1";
    static constexpr const char* kCarts = "/api/digital/inappupgrade/carts/";
    static constexpr const char* kOrders = "/api/digital/inappupgrade/orders/";

    void SetUp() override {
        DomainTest::SetUp();
        veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            kAccount, std::nullopt, "I", "R", 1, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        SubscriberRepositoryImpl().setCurrentSubscriberId(kLine);
        ShoppingCartEntity::shared()->clear();
        ShoppingEntity::shared()->clear();
    }
    void TearDown() override {
        ShoppingCartEntity::shared()->clear();
        ShoppingEntity::shared()->clear();
        DomainTest::TearDown();
    }

    std::string cart(const std::string& rest = "CURRENT") const { return gateway(std::string(kCarts) + rest); }
    std::string order(const std::string& rest) const { return gateway(std::string(kOrders) + rest); }

    static void cache(veltro::CacheNames name, const std::string& keySuffix, const std::string& body) {
        const veltro::ConnectionResponse response(nullptr, 200, body, nlohmann::json::object());
        GatewayCache::saveSales(name, keySuffix, response);
    }
    static bool cached(veltro::CacheNames name, const std::string& keySuffix = "") {
        return GatewayCache::load(name, keySuffix).has_value();
    }

    template <typename Value>
    struct Result {
        int calls = 0;
        Value value{};
        std::shared_ptr<ErrorEntity> error;
    };
    template <typename Value, typename Call>
    Result<Value> run(Call call) {
        auto result = std::make_shared<Result<Value>>();
        call([result](Value value) { ++result->calls; result->value = std::move(value); },
             [result](std::shared_ptr<ErrorEntity> error) { ++result->calls; result->error = std::move(error); });
        loop->runUntilIdle();
        return *result;
    }
    template <typename Call>
    Result<bool> runVoid(Call call) {
        auto result = std::make_shared<Result<bool>>();
        call([result] { ++result->calls; result->value = true; },
             [result](std::shared_ptr<ErrorEntity> error) { ++result->calls; result->error = std::move(error); });
        loop->runUntilIdle();
        return *result;
    }
};

} // namespace rizirara::testing
