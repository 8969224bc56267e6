/*
 * Shared fixture for the current-device tests: it signs a user in, opens the screen for a chosen
 * line, and reads the result back from the view tree, the requests sent and the log. Option cards
 * are recognised by the code string bound to them, which is how cards, codes and card find them.
 * The tapping helpers run the loop until idle, so a test can check screen and requests straight
 * afterwards.
 */
#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDevicePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenTest.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace veltro::testing {

// owner1 in an upgrade, on the Shop tab, answered by the Sandbox: the screen
// that settles a line's device contract and what it leaves in the session.
class CurrentDeviceTest : public SideScreenTest {
protected:
    static constexpr const char* kPackages = "/inappupgrade/carts/CURRENT/packages";

    // The loop is drained before log capture is requested, so work queued by signing in and
    // switching tabs has already run.
    void SetUp() override {
        SideScreenTest::SetUp();
        signInUser("owner1");
        rebuildTabs();
        tabs->setSelectedIndex(2);
        loop->runUntilIdle();
        captureDebugLog();
    }

    // The screen of that line, opened as the flow opens it.
    std::shared_ptr<CurrentDeviceViewController> openFor(const std::string& line, const std::string& number,
                                                         const std::string& item) {
        // The shopping flow and the current line are both set before the scene is made and pushed.
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
        rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo(line, number, item);
        return push(CurrentDeviceViewController::makeScene());
    }
    std::shared_ptr<CurrentDeviceViewController> openLineOne() {
        return openFor("SUB-100000001-01", "5555550100", "ITEM-100000001-01");
    }

    static std::string codeOf(const veltroui::CardView& card) {
        // The pointer form of any_cast gives null instead of throwing when the bound value is
        // missing or not a string, so such a card reads as an empty code.
        const auto* code = std::any_cast<std::string>(&card.bindingData());
        return code ? *code : std::string();
    }
    // The option cards of the page, in their order.
    std::vector<std::shared_ptr<veltroui::CardView>> cards(const std::shared_ptr<platform::ViewController>& screen) const {
        std::vector<std::shared_ptr<veltroui::CardView>> found;
        collect(screen->view(), found);
        // The collected list holds every card view on the page; dropping those without a code
        // leaves the options, still in order.
        std::erase_if(found, [](const auto& each) { return codeOf(*each).empty(); });
        return found;
    }
    std::vector<std::string> codes(const std::shared_ptr<platform::ViewController>& screen) const {
        std::vector<std::string> shown;
        for (const auto& each : cards(screen)) shown.push_back(codeOf(*each));
        return shown;
    }
    std::shared_ptr<veltroui::CardView> card(const std::shared_ptr<platform::ViewController>& screen,
                                             const std::string& code) const {
        for (const auto& each : cards(screen)) {
            if (codeOf(*each) == code) return each;
        }
        // Null for an unknown code, which tap reports as a test failure.
        return nullptr;
    }
    void tap(const std::shared_ptr<platform::View>& view) {
        // A failed ASSERT returns from this helper only; the calling test carries on after it.
        ASSERT_TRUE(view);
        ASSERT_TRUE(platform::UIDriver::tap(view).ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // Two clicks before anything answers.
    void doubleClick(const std::shared_ptr<platform::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(platform::UIDriver::tapButton(button).ok()) << platform::UIDriver::lastResult().reason();
        // The loop has not run since the first tap, and this result is ignored because the button
        // may already refuse a second one.
        platform::UIDriver::tapButton(button);
        loop->runUntilIdle();
    }
    std::size_t posted(const std::string& part) const {
        std::size_t count = 0;
        // Counts over all requests the transport holds, so a test that repeats a step compares
        // with a count taken beforehand.
        for (const auto& request : transport->requests()) {
            count += request.method == "POST" && request.url.find(part) != std::string::npos;
        }
        return count;
    }
    std::string lastPostBody(const std::string& part) const {
        std::string body;
        for (const auto& request : transport->requests()) {
            // Later matches overwrite earlier ones. A matching POST without a body is passed over,
            // and with no match the result is empty.
            if (request.method == "POST" && request.url.find(part) != std::string::npos && request.body) {
                body = *request.body;
            }
        }
        return body;
    }
    std::size_t logged(const std::string& part) const {
        std::size_t count = 0;
        // Counts lines, not occurrences: a line holding the text twice adds one.
        for (const auto& line : log) count += line.find(part) != std::string::npos;
        return count;
    }

private:
    template <typename T>
    static void collect(const std::shared_ptr<platform::View>& view, std::vector<std::shared_ptr<T>>& found) {
        if (!view) return;
        // The search goes on below a match, so nested ones are found too. Parents come before
        // children and siblings keep subview order, which is the order codes reports.
        if (auto match = std::dynamic_pointer_cast<T>(view)) found.push_back(match);
        for (const auto& child : view->subviews()) collect(child, found);
    }
};

} // namespace veltro::testing
