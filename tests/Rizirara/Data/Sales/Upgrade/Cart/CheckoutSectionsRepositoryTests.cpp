#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Sales/Upgrade/Cart/Shipping/SalesShippingMockRep.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/SalesPersonalInfoInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/SalesShippingInteractor.hpp"
#include "tests/Rizirara/Data/Sales/Upgrade/Cart/CartTest.hpp"
#include "VeltroCommon/Data/HMAC/MD5Digester.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace checkout_sections_repository_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;

const json kAddress = {{"address1", "1 Main St"}, {"city", "Springfield"}, {"state", "MO"}, {"zip", "65801"}};
const json kInfo = {{"name", {{"firstName", "Ada"}, {"lastName", "L"}}},
                    {"contact", {{"phone", "555"}, {"email", "a@b.c"}}},
                    {"address", kAddress}};

class CheckoutSectionsTest : public CartTest {
protected:
    void SetUp() override {
        CartTest::SetUp();
        ShoppingCartEntity::shared()->cartID = "CART-1";
    }
    // Every section the writes clear, cached for CART-1.
    void fillCaches() {
        for (CacheNames name : {CacheNames::salesPersonalInfo, CacheNames::salesShipping, CacheNames::cartPaymentInfo,
                                CacheNames::cartStatus, CacheNames::salesDelivery, CacheNames::salesDeliveryOptions}) {
            cache(name, "CART-1", "{}");
        }
        cache(CacheNames::salesShippingOptions, "", "{}");
        cache(CacheNames::cartDetails, "", "{}");
    }
    std::vector<bool> stillCached() {
        return {cached(CacheNames::salesPersonalInfo, "CART-1"), cached(CacheNames::salesShipping, "CART-1"),
                cached(CacheNames::salesShippingOptions),        cached(CacheNames::cartPaymentInfo, "CART-1"),
                cached(CacheNames::cartStatus, "CART-1"),        cached(CacheNames::cartDetails),
                cached(CacheNames::salesDelivery, "CART-1"),     cached(CacheNames::salesDeliveryOptions, "CART-1")};
    }
    static std::shared_ptr<CartStatusEntity> status(json complete) {
        return CartStatusEntity::parse(
            json{{"complete", complete}, {"incomplete", json::array()}, {"errors", json::array()}, {"status", "INCOMPLETE"}}
                .dump());
    }
    // Null when nothing was sent.
    json lastBody() {
        const auto last = fake->lastRequest();
        return last ? json::parse(last->body.value_or("null")) : json();
    }
};

TEST_F(CheckoutSectionsTest, PersonalInformationReadsAndSaves) {
    fake->script(order("CART-1/account"), Answer::respond(200, kInfo.dump()));
    cache(CacheNames::cartDetails, "", "{}");
    auto first = run<std::shared_ptr<PersonalInfoEntity>>([this](auto success, auto failure) {
        SalesPersonalInfoInteractorImpl().getPersonalInfo(success, failure, countingStatusBlock());
    });
    ASSERT_TRUE(first.value);
    EXPECT_EQ(first.value->contact->email, "a@b.c");
    EXPECT_FALSE(cached(CacheNames::cartDetails));
    // A read the cache answers leaves the cart's details alone.
    cache(CacheNames::cartDetails, "", "{}");
    auto address = run<std::shared_ptr<AddressEntity>>([this](auto success, auto failure) {
        SalesPersonalInfoInteractorImpl().getBillingAddress(success, failure, countingStatusBlock());
    });
    EXPECT_EQ(address.value->zip, "65801");
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_TRUE(cached(CacheNames::cartDetails));

    // Without an address the billing address is an internal failure.
    veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
    json noZip = kInfo;
    noZip["address"].erase("zip");
    fake->script(order("CART-1/account"), Answer::respond(200, noZip.dump()));
    auto missing = run<std::shared_ptr<AddressEntity>>([this](auto success, auto failure) {
        SalesPersonalInfoInteractorImpl().getBillingAddress(success, failure, countingStatusBlock());
    });
    EXPECT_EQ(missing.error->errorConstant, ErrorConstants::error_INTERNAL);

    // Only the sections the order lets change are sent.
    fillCaches();
    fake->script(order("CART-1/account"), Answer::respond(200, ""), "POST");
    auto record = PersonalInfoEntity::parse(kInfo.dump());
    auto saved = runVoid([&](auto success, auto failure) {
        SalesPersonalInfoInteractorImpl().savePersonalInfo(*status(json::array({"CONTACT_INFO"})), record, success, failure,
                                                           countingStatusBlock());
    });
    EXPECT_TRUE(saved.value);
    EXPECT_FALSE(record->address);
    EXPECT_EQ(lastBody(), (json{{"name", kInfo["name"]}, {"contact", kInfo["contact"]}}));
    EXPECT_EQ(stillCached(), (std::vector<bool>{false, false, false, false, false, true, true, true}));

    // A contact the order no longer lets change is left out the same way.
    auto addressOnly = PersonalInfoEntity::parse(kInfo.dump());
    auto savedAddress = runVoid([&](auto success, auto failure) {
        SalesPersonalInfoInteractorImpl().savePersonalInfo(*status(json::array({"BILLING_ADDRESS_INFO"})), addressOnly,
                                                           success, failure, countingStatusBlock());
    });
    EXPECT_TRUE(savedAddress.value);
    EXPECT_FALSE(addressOnly->contact);
    EXPECT_FALSE(lastBody().contains("contact"));
    EXPECT_TRUE(lastBody().contains("address"));
}

TEST_F(CheckoutSectionsTest, ShippingOptionsAreSharedByEveryCart) {
    const json options = {{"isShippingAddressAlterable", true},
                          {"shippingOptions", {{{"code", "STD"}, {"chargeAmount", 0}}}}};
    fake->script(order("CART-1/shipping/options"), Answer::respond(200, options.dump()));
    auto readOptions = [this] {
        return run<std::shared_ptr<ShippingOptionsEntity>>([this](auto success, auto failure) {
            SalesShippingInteractor().getShippingOptions(success, failure, countingStatusBlock());
        });
    };
    EXPECT_EQ(readOptions().value->shippingOptions.size(), 1u);
    EXPECT_TRUE(cached(CacheNames::salesShippingOptions));
    // Served without a cart, and for another cart.
    ShoppingCartEntity::shared()->cartID.reset();
    EXPECT_TRUE(readOptions().value);
    ShoppingCartEntity::shared()->cartID = "CART-2";
    EXPECT_TRUE(readOptions().value);
    EXPECT_EQ(fake->requestCount(), 1u);

    ShoppingCartEntity::shared()->cartID.reset();
    auto address = run<std::shared_ptr<ShippingEntity>>([this](auto success, auto failure) {
        SalesShippingInteractor().getShippingAddress(success, failure, countingStatusBlock());
    });
    EXPECT_EQ(address.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(statusBlockCalls, 1);
}

TEST_F(CheckoutSectionsTest, ASavedShippingChoiceClearsWhatDependsOnIt) {
    fake->script(order("CART-1/shipping"), Answer::respond(200, R"({"code":"STD"})"));
    auto choice = run<std::shared_ptr<ShippingEntity>>([this](auto success, auto failure) {
        SalesShippingInteractor().getShippingAddress(success, failure, countingStatusBlock());
    });
    ASSERT_TRUE(choice.value);
    EXPECT_EQ(choice.value->code, "STD");

    fillCaches();
    fake->script(order("CART-1/shipping"), Answer::respond(503, "{}"), "POST");
    auto entity = std::make_shared<ShippingEntity>("EXP", std::make_shared<AddressEntity>("1 Main St", std::nullopt,
                                                                                          std::nullopt, "65801",
                                                                                          "Springfield", "MO"));
    entity->isShippingAddressAlterable = false;
    auto update = [&] {
        return runVoid([&](auto success, auto failure) {
            SalesShippingInteractor().updateShippingAddress(entity, success, failure, countingStatusBlock());
        });
    };
    EXPECT_TRUE(update().error);
    EXPECT_EQ(stillCached(), std::vector<bool>(8, true));

    fake->script(order("CART-1/shipping"), Answer::respond(200, "not json"), "POST");
    EXPECT_TRUE(update().value);
    EXPECT_EQ(lastBody(), (json{{"code", "EXP"}}));
    EXPECT_EQ(stillCached(), (std::vector<bool>{false, false, false, false, false, false, true, true}));

    // An address that may change is sent after the code, each in its own key
    // order, and the body's digest is of those bytes.
    entity->isShippingAddressAlterable = std::nullopt;
    EXPECT_TRUE(update().value);
    const auto sent = fake->lastRequest();
    ASSERT_TRUE(sent && sent->body);
    EXPECT_EQ(*sent->body, "{\n"
                           "  \"code\" : \"EXP\",\n"
                           "  \"alternateShippingAddress\" : {\n"
                           "    \"address1\" : \"1 Main St\",\n"
                           "    \"zip\" : \"65801\",\n"
                           "    \"city\" : \"Springfield\",\n"
                           "    \"state\" : \"MO\"\n"
                           "  }\n"
                           "}");
    EXPECT_EQ(platform::headerValue(sent->headers, "Content-MD5"), veltro::MD5Digester::digest(*sent->body));
}

TEST_F(CheckoutSectionsTest, DeliveryUsesTheGeneralLifetimeAndKeepsWhatItCannotRead) {
    fake->script(cart("CART-1/delivery/options"), Answer::respond(200, R"([{"deliveryType":"PIS"}])"));
    fake->script(order("CART-1/delivery"), Answer::respond(200, R"({"deliveryType":"PIS"})"));
    auto options = [this] {
        return run<std::vector<std::shared_ptr<DeliveryOptionEntity>>>([this](auto success, auto failure) {
            SalesDeliveryInteractor().getDeliveryOptions(success, failure, countingStatusBlock());
        });
    };
    auto choice = [this] {
        return run<std::shared_ptr<DeliveryEntity>>([this](auto success, auto failure) {
            SalesDeliveryInteractor().getCartDeliveryDetails(success, failure, countingStatusBlock());
        });
    };
    ASSERT_EQ(options().value.size(), 1u);
    EXPECT_EQ(options().value[0]->deliveryDescription, "");
    EXPECT_EQ(fake->requestCount(), 1u);
    // A pick-up without its store does not read, yet stays stored and is asked again.
    EXPECT_EQ(choice().error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_TRUE(cached(CacheNames::salesDelivery, "CART-1"));
    choice();
    EXPECT_EQ(fake->requestCount(), 3u);

    // Past the sales lifetime the options are still served.
    loop->advance(kGatewayLifetime - 100);
    options();
    EXPECT_EQ(fake->requestCount(), 3u);

    fillCaches();
    fake->script(order("CART-1/delivery"), Answer::respond(200, ""), "POST");
    auto sent = runVoid([this](auto success, auto failure) {
        SalesDeliveryInteractor().updateCartDelivery(std::make_shared<DeliveryEntity>(DeviceDeliveryType::STH), success,
                                                     failure, countingStatusBlock());
    });
    EXPECT_TRUE(sent.value);
    EXPECT_EQ(lastBody(), (json{{"deliveryType", "STH"}}));
    EXPECT_FALSE(SentRequests::header(*fake->lastRequest(), "version"));
    EXPECT_EQ(stillCached(), (std::vector<bool>{true, true, true, true, false, false, false, false}));
}

// The fixed shipping section answers without a cart and asks no server; only
// its choice goes through the status block.
TEST_F(CheckoutSectionsTest, TheFixedShippingSectionAsksNoServer) {
    ShoppingCartEntity::shared()->cartID.reset();
    SalesShippingInteractor fixed(std::make_shared<SalesShippingMockRep>());
    auto choice = run<std::shared_ptr<ShippingEntity>>(
        [&](auto success, auto failure) { fixed.getShippingAddress(success, failure, countingStatusBlock()); });
    ASSERT_TRUE(choice.value && choice.value->alternateShippingAddress);
    EXPECT_EQ(choice.value->code, "32");
    EXPECT_EQ(choice.value->alternateShippingAddress->description(), "10000 st no\nOver Park, KS 54637");
    EXPECT_EQ(statusBlockCalls, 1);

    auto options = run<std::shared_ptr<ShippingOptionsEntity>>(
        [&](auto success, auto failure) { fixed.getShippingOptions(success, failure, countingStatusBlock()); });
    ASSERT_TRUE(options.value);
    EXPECT_TRUE(options.value->isShippingAddressAlterable);
    EXPECT_EQ(options.value->defaultShippingAddress, false);
    std::vector<std::string> methods;
    for (const auto& method : options.value->shippingOptions) {
        ASSERT_TRUE(method);
        methods.push_back(method->code + " " + std::to_string(static_cast<int>(method->chargeAmount)) + " " +
                          method->shippingDuration.value_or("-"));
    }
    EXPECT_EQ(methods, (std::vector<std::string>{"45 20 1 day shipping", "45 30 today shipping",
                                                 "45 30 pick up from store "}));

    auto saved = runVoid([&](auto success, auto failure) {
        fixed.updateShippingAddress(choice.value, success, failure, countingStatusBlock());
    });
    EXPECT_TRUE(saved.value);
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace checkout_sections_repository_tests
} // namespace rizirara::testing
