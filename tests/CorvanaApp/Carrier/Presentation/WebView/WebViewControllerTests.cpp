/*
 * Drives the web view screen through a navigation stack with a fake transport and checks which of
 * three things is visible: the loading indicator, the page or the connection banner. The tests
 * open a page, follow links or tap buttons, and run the loop so that the effects arrive before
 * they look. An answer that the transport holds keeps a load unfinished until the test releases
 * it, which makes the state in between visible. Other tests cover the back arrow, the injected
 * script, links meant for the system and links that name no page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/WebView/WebViewScreenFixture.hpp"

namespace veltro::testing {
namespace web_view_controller_tests {

using platform::UIDriver;

class WebViewControllerTest : public WebViewScreenTest {
protected:
    // Taps the first button on the left and then runs the loop, so a page change or a pop has
    // finished before the caller looks at the top screen. The result says only whether the tap
    // could be made, not where it led.
    bool tapBack(const std::shared_ptr<WebViewController>& screen) {
        const bool tapped = UIDriver::tapBarButton(screen->navigationItem().leftBarButtonItems().at(0), screen).ok();
        loop->runUntilIdle();
        return tapped;
    }
};

TEST_F(WebViewControllerTest, TheTitleIsThePagesTitleOrTheApplicationsName) {
    EXPECT_EQ(openPage(kCarrierPage, "Bill")->navigationItem().title(), "Bill");
    EXPECT_EQ(openPage(kCarrierPage, std::nullopt)->navigationItem().title(), VeltroCommonUtils::getApplicationName());
}

TEST_F(WebViewControllerTest, TheFirstLoadShowsTheIndicatorThenThePageAndLaterLinksRunWithoutIt) {
    // The answer is held, so the first load stays open and the indicator can be checked before the
    // page arrives.
    fake->script(kCarrierPage, transporttest::Answer::hold());
    auto screen = openPage(kCarrierPage);
    EXPECT_TRUE(loadingShown(screen));
    EXPECT_FALSE(pageShown(screen));
    EXPECT_FALSE(bannerShown(screen));
    EXPECT_TRUE(screen->navigationItem().hidesBackButton());
    EXPECT_FALSE(screen->webView()->allowsLinkPreview());

    ASSERT_EQ(fake->heldTasks().size(), 1u);
    ASSERT_TRUE(fake->release(fake->heldTasks().front()));
    loop->runUntilIdle();
    EXPECT_FALSE(loadingShown(screen));
    EXPECT_TRUE(pageShown(screen));

    fake->script("https://www.veltro.example/next", transporttest::Answer::hold());
    // This load is held as well and never released, so what is checked below is the state during
    // the second load.
    screen->webView()->followLink("https://www.veltro.example/next");
    loop->runUntilIdle();
    EXPECT_FALSE(loadingShown(screen)) << "a page already shown keeps showing while the next loads";
    EXPECT_TRUE(pageShown(screen));
}

TEST_F(WebViewControllerTest, BackWalksThroughThePageHistoryBeforeLeavingTheScreen) {
    auto screen = openPage(kCarrierPage);
    auto page = screen->webView();
    // The arrow is said as what it does, not by its picture's name.
    EXPECT_EQ(screen->navigationItem().leftBarButtonItems().at(0)->accessibilityLabel(), getLocalizedString("Back"));
    // Each link is loaded completely before the next one is followed, so the history becomes the
    // carrier page, then a, then b.
    for (const char* link : {"https://www.veltro.example/a", "https://www.veltro.example/b"}) {
        page->followLink(link);
        loop->runUntilIdle();
    }
    // From b the first tap goes back to a and the second to the carrier page. The screen itself
    // stays on top both times.
    for (const char* expected : {"https://www.veltro.example/a", kCarrierPage}) {
        ASSERT_TRUE(tapBack(screen));
        EXPECT_EQ(topScreen(), screen);
        EXPECT_EQ(page->url().value_or("").rfind(expected, 0), 0u) << expected;
    }
    // No earlier page is left now, so the same button removes the screen from the stack.
    ASSERT_TRUE(tapBack(screen));
    EXPECT_NE(topScreen(), screen);
}

TEST_F(WebViewControllerTest, TheScriptRunsAShortWhileAfterEachFinishedPage) {
    auto screen = std::dynamic_pointer_cast<WebViewController>(Utils::getStoryboardInitialViewController("WebView"));
    screen->setUrl(std::string(kCarrierPage));
    // The screen is made here instead of with openPage, because the script has to be set before
    // the screen is pushed.
    screen->setScript(std::string("hideHeader();"));
    push(screen);
    loop->runUntilIdle();
    auto page = screen->webView();
    // The page has finished loading, but running the loop until idle does not move the clock, so
    // the script is still waiting for its delay.
    EXPECT_TRUE(page->evaluatedScripts().empty());
    loop->advance(WebViewController::kScriptDelay);
    EXPECT_EQ(page->evaluatedScripts(), std::vector<std::string>{"hideHeader();"});
    page->followLink("https://www.veltro.example/a");
    loop->runUntilIdle();
    loop->advance(WebViewController::kScriptDelay);
    // The script runs again for the next page. It belongs to every finished load and not just to
    // the first.
    EXPECT_EQ(page->evaluatedScripts().size(), 2u);

    // Without a script nothing is evaluated.
    auto plain = openPage(kCarrierPage);
    loop->advance(1);
    EXPECT_TRUE(plain->webView()->evaluatedScripts().empty());
}

TEST_F(WebViewControllerTest, TheAbortLinkClosesTheScreenAndTheSignOutPageShowsTheBanner) {
    auto screen = openPage(kCarrierPage);
    // The address is recognised even with a query behind it. The banner takes the place of the
    // page, but the screen stays on the stack.
    screen->webView()->followLink("https://www.veltro.example/siteminder/logout.fcc?r=1");
    loop->runUntilIdle();
    EXPECT_TRUE(bannerShown(screen));
    EXPECT_FALSE(pageShown(screen));
    EXPECT_EQ(topScreen(), screen);

    // The abort link is handled by the screen itself: it leaves the stack instead of trying to
    // load the address.
    screen->webView()->followLink("veltroorvy://home?reg=abort");
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen);
}

TEST_F(WebViewControllerTest, PhoneMailAndTextLinksGoToTheSystemAndTheLoadedPageStays) {
    auto screen = openPage(kCarrierPage);
    ASSERT_TRUE(pageShown(screen));
    const std::vector<std::string> links{"tel:18005550100", "mailto:care@veltro.example", "sms:18005550100",
                                         "telprompt:18005550100"};
    for (const auto& link : links) {
        screen->webView()->followLink(link);
        loop->runUntilIdle();
        EXPECT_TRUE(pageShown(screen)) << link;
        EXPECT_FALSE(bannerShown(screen)) << link;
    }
    // The list is compared as a whole, so each link was handed over once, in order and unchanged.
    EXPECT_EQ(platform::Application::shared()->openedURLs(), links);
}

TEST_F(WebViewControllerTest, AFailedLoadShowsTheBannerWhoseRefreshShowsTheIndicatorThenThePage) {
    // The two answers are used in turn: the first load fails at once, and the load started by the
    // refresh is held so that the indicator can be seen.
    fake->script(kCarrierPage, {transporttest::Answer::failure(platform::HttpError::cannotConnectToHost),
                                transporttest::Answer::hold()});
    auto screen = openPage(kCarrierPage);
    EXPECT_TRUE(bannerShown(screen));
    EXPECT_FALSE(loadingShown(screen));
    ASSERT_TRUE(UIDriver::tapButton(screen->errorView()->errorActionBtn()));
    loop->runUntilIdle();
    EXPECT_FALSE(bannerShown(screen));
    EXPECT_TRUE(loadingShown(screen));
    ASSERT_EQ(fake->heldTasks().size(), 1u);
    ASSERT_TRUE(fake->release(fake->heldTasks().front()));
    loop->runUntilIdle();
    EXPECT_TRUE(pageShown(screen));
    EXPECT_FALSE(loadingShown(screen));
}

TEST_F(WebViewControllerTest, InQAModeWithoutAUsableSessionTheOverflowIconIsAdded) {
    // The icon needs both conditions, QA mode and no session. The other two cases each take one of
    // them away.
    struct Case {
        bool qa;
        bool session;
        bool icon;
    };
    for (const auto& c : std::vector<Case>{{true, false, true}, {true, true, false}, {false, false, false}}) {
        VeltroCommon::shared()->setIsQAMode(c.qa);
        // The session outlives a round of the loop, so each case starts or ends it explicitly.
        // Otherwise the session of the second case would still be there in the third.
        if (c.session) {
            startDeviceSession();
        } else {
            endAllSessions();
        }
        auto screen = openPage(kCarrierPage);
        EXPECT_EQ(screen->navigationItem().rightBarButtonItems().empty(), !c.icon) << c.qa << c.session;
    }
}

TEST_F(WebViewControllerTest, ALinkWithLettersBeyondASCIILoadsThemAsTheirUTF8Escapes) {
    // A Spanish search ("señal", "teléfono"): its words are kept as letters
    // when the link is made, and the page is asked for with their escapes.
    const std::string asked = "https://www.veltro.example/search?q=se%C3%B1al%20tel%C3%A9fono";
    fake->script(asked, transporttest::Answer::hold());
    // The text is split after each escaped letter because a hex escape takes in every hex digit
    // that follows. Without the split, the a of "al" and the f of "fono" would be read as part of
    // it.
    auto screen = openPage("https://www.veltro.example/search?q=se\xC3\xB1" "al%20tel\xC3\xA9" "fono", "Search");
    ASSERT_TRUE(screen->webView()) << "the page is not left blank";
    // The space was already written as %20 and stays so, instead of becoming %2520. Only the
    // letters beyond ASCII are escaped.
    EXPECT_EQ(screen->url(), asked);
    // The answer was scripted for the escaped address alone, so a held task proves that the
    // request used it.
    ASSERT_EQ(fake->heldTasks().size(), 1u);
    EXPECT_TRUE(fake->release(fake->heldTasks().front()));
}

TEST_F(WebViewControllerTest, WithoutALinkTheScreenIsBlankAndBackLeavesIt) {
    // None of these names a page: no web view is made, so nothing is loaded.
    for (const char* link : {"", "not a link", "/account/overview", "https://"}) {
        // The last two links are incomplete in different ways: one is a path without a host, the
        // other a scheme without a host. The trace names the link in a failure, since all four
        // share these checks.
        SCOPED_TRACE(link);
        auto screen = openPage(link, "Empty");
        EXPECT_FALSE(screen->webView());
        EXPECT_FALSE(bannerShown(screen));
        // With no web view there is no page history to walk through, so the first tap already
        // leaves the screen.
        ASSERT_TRUE(tapBack(screen));
        EXPECT_NE(topScreen(), screen);
    }
}

} // namespace web_view_controller_tests
} // namespace veltro::testing
