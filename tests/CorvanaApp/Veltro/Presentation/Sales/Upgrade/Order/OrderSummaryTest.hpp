#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/CheckoutEditInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/Routes/CheckoutCart.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro::testing {

// A checkout screen the summary opens by name, standing in for the real one:
// it keeps what the summary handed it.
class CheckoutEditStandIn : public TestSalesScreen, public CheckoutEditInputs {
public:
    using TestSalesScreen::TestSalesScreen;
    void setPopOnCompletion(bool pop) override { popOnCompletion = pop; }
    void setSelectedWalletId(std::optional<std::string> id) override { walletId = std::move(id); }
    void setPaymentInfo(std::shared_ptr<rizirara::CartSummaryPaymentEntity> info) override {
        paymentInfo = std::move(info);
    }
    void setAddPaymentDelegate(std::weak_ptr<SalesAddPaymentDelegate> delegate) override {
        addDelegate = std::move(delegate);
    }

    std::optional<bool> popOnCompletion;
    std::optional<std::string> walletId;
    std::shared_ptr<rizirara::CartSummaryPaymentEntity> paymentInfo;
    std::weak_ptr<SalesAddPaymentDelegate> addDelegate;
};

// The financed upgrade of line 1 with every checkout section done, its
// checkout summary opened on the Shop tab, answered by the Sandbox. The
// screens the summary moves on to are stand-ins registered by name.
class OrderSummaryTest : public SandboxScreenTest {
protected:
    // The checkout routes of the cart, as faults name them.
    static constexpr const char* kOrderRoute = "/api/digital/inappupgrade/orders/{cartId}/";

    void SetUp() override {
        SandboxScreenTest::SetUp();
        tabs->setSelectedIndex(2);
        loop->runUntilIdle();
        for (const char* name : {"OrderConfirmation", "UpdateCartPayment", "SalesPersonalInfo", "SalesShipping",
                                 "SalesAddCreditCard"}) {
            const std::string storyboard = name;
            platform::Storyboard::registerScene(
                storyboard, storyboard,
                [this, storyboard] {
                    auto screen = std::make_shared<CheckoutEditStandIn>(storyboard + "ViewController");
                    auto presenter = std::make_shared<TestSalesPresenter>();
                    screen->setPresenterObject(presenter);
                    presenter->setViewControllerObject(screen);
                    opened.push_back(screen);
                    return screen;
                },
                true);
        }
    }

    // The cart filled in, then the summary opened as the flow opens it.
    std::shared_ptr<OrderSummaryViewController> openSummary() {
        EXPECT_FALSE(putCompletedUpgradeIntoCart(*this).empty());
        return reopen();
    }
    std::shared_ptr<OrderSummaryViewController> reopen() {
        auto screen = push(OrderSummaryViewController::makeScene());
        loop->runUntilIdle();
        return screen;
    }
    std::shared_ptr<OrderSummaryPresenter> presenterOf(const std::shared_ptr<OrderSummaryViewController>& screen) {
        return screen ? screen->presenter() : nullptr;
    }

    // Each request of the method whose path holds `part`.
    std::size_t sent(const std::string& method, const std::string& part) const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) {
            count += request.method == method && request.url.find(part) != std::string::npos;
        }
        return count;
    }
    nlohmann::json lastBody(const std::string& method, const std::string& part) const {
        nlohmann::json body;
        for (const auto& request : transport->requests()) {
            if (request.method == method && request.url.find(part) != std::string::npos && request.body) {
                body = nlohmann::json::parse(*request.body, nullptr, false);
            }
        }
        return body;
    }
    void fault(std::string method, std::string path, std::optional<int> status, int delayMs = 0,
               std::optional<std::string> body = std::nullopt) {
        sandbox::Fault added;
        added.method = std::move(method);
        added.path = std::move(path);
        added.status = status;
        added.delayMs = delayMs;
        added.body = std::move(body);
        server->addFault(added);
    }
    // The gateway places the order, but its answer does not read.
    void confirmationUnreadable() {
        sandbox::Fault added;
        added.method = "POST";
        added.path = std::string(kOrderRoute) + "confirm";
        added.malformed = true;
        added.afterChange = true;
        added.times = 1;
        server->addFault(added);
    }
    // The Sandbox's cart of the account holds nothing more.
    bool sandboxCartEmpty() const {
        const auto left = server->documents().get("100000001", "cart");
        return !left || !left->is_object() || left->value("packages", nlohmann::json::array()).empty();
    }
    // The stand-ins opened so far, by their storyboard's name.
    std::vector<std::shared_ptr<CheckoutEditStandIn>> openedNamed(const std::string& storyboard) const {
        std::vector<std::shared_ptr<CheckoutEditStandIn>> found;
        for (const auto& screen : opened) {
            if (screen->isKindOf(storyboard + "ViewController")) found.push_back(screen);
        }
        return found;
    }
    // The order paid with a stored card and its typed code, as the payment cell hands them back.
    void chooseStoredCard(OrderSummaryPresenter& presenter, const std::string& walletId, const std::string& code) {
        presenter.setSelectedWalletId(walletId);
        presenter.setEnteredSecurityCode(code);
    }
    // A page view of the sales checkout of that name.
    bool pageViewed(const std::string& name) const {
        for (const auto& event : analytics->events) {
            if (event.kind == "page" && event.name.ends_with(": " + name)) return true;
        }
        return false;
    }

    std::vector<std::shared_ptr<CheckoutEditStandIn>> opened;
};

} // namespace veltro::testing
