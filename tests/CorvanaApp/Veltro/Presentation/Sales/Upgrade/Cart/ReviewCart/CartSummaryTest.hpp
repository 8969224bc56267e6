/*
 * Signs owner1 in, opens the cart summary screen from its storyboard and gives tests the means to
 * read what it shows, sends and reports. A fault has to be added before the request it is meant
 * for, so a test that fails the first load calls fail ahead of openCart. The counting helpers go
 * over everything recorded so far; to measure one step, compare the counts before and after it.
 */
#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/Fault.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltro::testing {

// owner1's review cart against the Sandbox, with the application's English
// texts and the Sandbox's cart page content.
class CartSummaryTest : public SideScreenTest {
protected:
    static constexpr const char* kRemove = "Remove";
    static constexpr const char* kPackage = "/packages/";

    void SetUp() override {
        SideScreenTest::SetUp();
        signInUser("owner1");
    }

    // Gives null when the storyboard's first controller is of another type, so check the result
    // before use. The loop runs until idle after the push, so work queued by the opening is done
    // before the views are read.
    std::shared_ptr<CartSummaryViewController> openCart() {
        auto cart = std::dynamic_pointer_cast<CartSummaryViewController>(
            platform::Storyboard::named("CartSummary")->instantiateInitialViewController());
        if (!cart) return nullptr;
        push(cart);
        loop->runUntilIdle();
        return cart;
    }
    // The remove buttons of the package rows, in the page's order.
    static std::vector<std::shared_ptr<platform::Button>> removeButtons(const CartSummaryViewController& cart) {
        std::vector<std::shared_ptr<platform::Button>> found;
        for (const auto& button : viewsOfKind<platform::Button>(cart.stackView())) {
            // Compared as an optional, so a button without a title is passed over. The whole title
            // must match.
            if (button->title(platform::ControlState::normal) == std::optional<std::string>(kRemove)) {
                found.push_back(button);
            }
        }
        return found;
    }
    static std::vector<std::shared_ptr<CartSummaryView>> totals(const CartSummaryViewController& cart) {
        return viewsOfKind<CartSummaryView>(cart.stackView());
    }
    void fail(const std::string& method, const std::string& path, int status = 500) {
        sandbox::Fault fault;
        fault.method = method;
        fault.path = path;
        fault.status = status;
        server->addFault(fault);
    }
    std::size_t sent(const std::string& method, const std::string& part) const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) {
            // The condition counts as 0 or 1. The part may stand anywhere in the URL: "/packages/"
            // finds ".../packages/7" but not a URL that ends in "/packages".
            count += request.method == method && request.url.find(part) != std::string::npos;
        }
        return count;
    }
    std::size_t pages(const std::string& name) const {
        std::size_t count = 0;
        // Matches the full page name, unlike the tail match below.
        for (const auto& event : analytics->events) count += event.kind == "page" && event.name == name;
        return count;
    }
    // The events of that kind whose name (after the site's sections) is `name`.
    std::vector<ScreenAnalytics::Event> named(const std::string& kind, const std::string& name) const {
        std::vector<ScreenAnalytics::Event> found;
        // The separator belongs to the tail: for "Remove", "Cart : Remove" matches, while "Cart :
        // Do Not Remove" and a bare "Remove" do not.
        const std::string tail = " : " + name;
        for (const auto& event : analytics->events) {
            if (event.kind == kind && event.name.ends_with(tail)) found.push_back(event);
        }
        return found;
    }
    // A failed ASSERT leaves this helper only, and the calling test runs on.
    void tapAlert(const std::string& title) {
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "an alert with " << title;
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, title).ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
};

} // namespace veltro::testing
