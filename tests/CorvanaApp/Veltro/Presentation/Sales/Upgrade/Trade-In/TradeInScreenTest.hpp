#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenTest.hpp"

#include <nlohmann/json.hpp>

#include <cstring>
#include <memory>
#include <string>

namespace veltro::testing {

// The trade-in step of the sales flow against the Sandbox, as owner1 reaches
// it: the session holds the Testphone 13 and a chosen pricing, and the
// pricing step (a stand-in) asks the flow for the next screen. The screens
// after the trade-in belong to later steps: stand-ins count how often each
// is opened.
class TradeInScreenTest : public SideScreenTest {
public:
    static constexpr const char* kItem = "ITEM-TP13-128-MID";
    static constexpr const char* kTradeInPricing = "ITEM-TP13-128-MID-FIN36";

protected:
    void SetUp() override {
        SideScreenTest::SetUp();
        signInUser("owner1");
        tabs->setSelectedIndex(2);
        loop->runUntilIdle();
        countOpens("SalesPlans", "SalesPlansViewController", planWallOpened);
        countOpens("EquipmentProtection", "EquipmentProtectionViewController", protectionOpened);
    }

    // The storyboard's first screen is a stand-in of the class that counts.
    void countOpens(const std::string& storyboard, const std::string& screenClass, int& opened) {
        platform::Storyboard::registerScene(storyboard, storyboard, [&opened, screenClass] {
            ++opened;
            return makeSalesScreen(screenClass, screenClass).first;
        }, true);
    }

    // The item as the gateway answers its look-up, with every contract pricing.
    std::shared_ptr<rizirara::SalesItemEntity> lookUpItem() {
        std::shared_ptr<rizirara::SalesItemEntity> found;
        rizirara::NewDeviceInteractorImpl().getLookupItem(
            kItem, "", true, [&found](std::shared_ptr<rizirara::SalesItemEntity> item) { found = std::move(item); },
            [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        loop->runUntilIdle();
        return found;
    }

    // The session of `flow` with the item and its pricing `contractID`.
    void chooseDevice(rizirara::ShoppingEntity::Flow flow, const std::string& contractID = kTradeInPricing) {
        rizirara::ShoppingEntity::startShopping(flow);
        auto session = rizirara::ShoppingEntity::shared();
        session->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        session->itemId = kItem;
        auto item = lookUpItem();
        ASSERT_TRUE(item);
        for (const auto& pricing : item->deviceDetails.product.item.contractPricings) {
            if (pricing.contractInfo.contractID == contractID) session->contractPricing = pricing;
        }
        ASSERT_TRUE(session->contractPricing) << contractID;
        forgetCachedAnswers();
    }

    // The pricing step moves the flow on; the screen it opens.
    std::shared_ptr<platform::ViewController> leavePricingStep() {
        auto [pricing, presenter] = makeSalesScreen("PricingOptionsViewController", "PricingOptionsPresenter");
        push(pricing);
        presenter->next(SalesFlowNavigation::devicePricingOptions);
        loop->runUntilIdle();
        return topScreen();
    }

    // The item's look-up answers `edit` applied to the Sandbox's own answer, from now on.
    void editItemAnswer(const std::function<void(nlohmann::json&)>& edit) {
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::grossAdd);
        lookUpItem();
        for (const auto& request : transport->requests()) {
            if (request.url.find(std::string("/devices/deviceitems/") + kItem) == std::string::npos) continue;
            const std::string target = request.url.substr(std::strlen(kSandboxOrigin));
            auto answer = server->handle({request.method, target, request.headers, request.body.value_or("")});
            auto body = nlohmann::json::parse(answer.body);
            edit(body);
            sandbox::Fault fault;
            fault.method = "GET";
            fault.path = target.substr(0, target.find('?'));
            fault.status = 200;
            fault.body = body.dump();
            server->addFault(fault);
            break;
        }
        forgetCachedAnswers();
    }

    std::size_t eligibilityAsked() const { return asked("tradein-eligibility-info"); }

    int planWallOpened = 0;
    int protectionOpened = 0;
};

} // namespace veltro::testing
