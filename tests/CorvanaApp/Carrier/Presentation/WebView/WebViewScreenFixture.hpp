/*
 * Gives tests of the web screen a common start: scripted answers for both schemes, a helper that
 * opens a page, and small checks of what the screen shows. openPage sets link and title before the
 * push and then runs the loop until idle, so callers see the settled state.
 */
#pragma once

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/ConnectionFailedAlertView.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewPresenter.hpp"
#include "Platform/UI/WebView.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {

// The web screen as its storyboard makes it, pushed on the selected tab, with
// every page of the carrier's and other hosts answered by a plain page.
class WebViewScreenTest : public ScreenTest {
protected:
    static constexpr const char* kCarrierPage = "https://www.veltro.example/account/overview";

    // `fake` is inherited, so the base set-up runs first. A test can still script one address of
    // its own over these prefixes.
    void SetUp() override {
        ScreenTest::SetUp();
        fake->scriptPrefix("https://", transporttest::Answer::respond(200, "<html><body>page</body></html>"));
        fake->scriptPrefix("http://", transporttest::Answer::respond(200, "<html><body>page</body></html>"));
    }

    // Pass std::nullopt as the title for a page without one; leaving the argument out gives
    // "Account".
    std::shared_ptr<WebViewController> openPage(const std::string& url,
                                                 std::optional<std::string> title = std::string("Account")) {
        auto screen = std::dynamic_pointer_cast<WebViewController>(Utils::getStoryboardInitialViewController("WebView"));
        EXPECT_TRUE(screen);
        screen->setUrl(url);
        screen->setPageTitle(std::move(title));
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    static std::shared_ptr<platform::WebView> pageOf(const std::shared_ptr<WebViewController>& screen) {
        return screen->webView();
    }
    // False both when no error view exists and when it is hidden.
    static bool bannerShown(const std::shared_ptr<WebViewController>& screen) {
        return screen->errorView() && !screen->errorView()->isHidden();
    }
    static bool pageShown(const std::shared_ptr<WebViewController>& screen) {
        return screen->webView() && !screen->webView()->isHidden();
    }
    // A missing presenter or status controller counts as not loading.
    static bool loadingShown(const std::shared_ptr<WebViewController>& screen) {
        auto presenter = screen->presenter();
        return presenter && presenter->statusController() && presenter->statusController()->isShown();
    }
};

} // namespace veltro::testing
