#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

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
    // The success and the failure of a call, told into `result`.
    template <typename Value>
    static std::pair<std::function<void(Value)>, FailureBlock> into(const std::shared_ptr<Result<Value>>& result) {
        return {[result](Value value) { ++result->calls; result->value = std::move(value); },
                [result](std::shared_ptr<ErrorEntity> error) { ++result->calls; result->error = std::move(error); }};
    }
    static std::pair<VoidBlock, FailureBlock> intoVoid(const std::shared_ptr<Result<bool>>& result) {
        return {[result] { ++result->calls; result->value = true; }, into(result).second};
    }
    template <typename Value, typename Call>
    Result<Value> run(Call call) {
        auto result = std::make_shared<Result<Value>>();
        auto [success, failure] = into(result);
        call(success, failure);
        loop->runUntilIdle();
        return *result;
    }
    template <typename Call>
    Result<bool> runVoid(Call call) {
        auto result = std::make_shared<Result<bool>>();
        auto [success, failure] = intoVoid(result);
        call(success, failure);
        loop->runUntilIdle();
        return *result;
    }
};

} // namespace rizirara::testing
