/*
 * Checks which session data a page opened in the app carries: a Cookie header on its request and a
 * script that plants cookies in the main frame. The tests push a screen, run the loop until it is
 * idle and then read what the web view recorded in requests() and scriptRuns(). Script and header
 * ask for the token separately, so they can hold tokens of different moments. For late answers,
 * HeldTokenPresenter supplies a client that stores the completions, and the test decides when and
 * in which order to call them.
 */
#include <gtest/gtest.h>

#include "Authentication/OAuthInteractor.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewManager.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/WebView/WebViewScreenFixture.hpp"

namespace veltro::testing {
namespace web_view_presenter_tests {

using platform::headerValue;

// The optional keeps a missing header apart from an empty one, so EXPECT_FALSE on the result
// demands that no Cookie header was sent at all.
std::optional<std::string> cookieHeader(const platform::HttpRequest& request) {
    return headerValue(request.headers, "Cookie");
}

// The cookie names a script sets, in its order.
std::vector<std::string> scriptCookieNames(const std::string& script) {
    std::vector<std::string> names;
    const std::string opening = "document.cookie='";
    // For "document.cookie='os=x'" the opening is found at 0, `at` moves to 17, the next '=' is at
    // 19 and the name is "os". The next search begins at the moved position, so one assignment is
    // not found twice.
    for (auto at = script.find(opening); at != std::string::npos; at = script.find(opening, at)) {
        at += opening.size();
        names.push_back(script.substr(at, script.find('=', at) - at));
    }
    return names;
}

// Declared ahead because the fixture's return type names it. openWithHeldToken is defined below
// the full class, since creating the presenter needs the complete type.
class HeldTokenPresenter;

class WebViewPresenterTest : public WebViewScreenTest {
protected:
    // The carrier's page on a screen whose presenter holds every token answer.
    std::pair<std::shared_ptr<WebViewController>, std::shared_ptr<HeldTokenPresenter>> openWithHeldToken();
};

TEST_F(WebViewPresenterTest, ACarrierPageCarriesTheSessionInItsHeaderAndItsMainFrameScript) {
    signIn("token-a");
    auto screen = openPage(kCarrierPage);
    auto page = pageOf(screen);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->requests().size(), 1u);
    const auto& request = page->requests()[0];
    // A search limited to position 0 can match only at the start, so this tests for a prefix and
    // leaves room for text added after the page's address.
    EXPECT_EQ(request.url.rfind(kCarrierPage, 0), 0u);
    EXPECT_EQ(request.timeoutSeconds, 30);
    // The whole string is compared, so the order of the pairs and the missing space after each
    // semicolon are part of what is expected.
    EXPECT_EQ(cookieHeader(request), "access_token=token-a;webview=true;Splash=true;puid=100000001");

    ASSERT_EQ(page->scriptRuns().size(), 1u);
    const auto& run = page->scriptRuns()[0];
    EXPECT_TRUE(run.mainFrame);
    // The script lists its names in byte order, which puts the capital S of "Splash" before the
    // lower-case names. The header above follows a different order.
    EXPECT_EQ(scriptCookieNames(run.source),
              (std::vector<std::string>{"Splash", "access_token", "os", "puid", "webview"}))
        << "no analytics id while its preference is off";
    // The domain covers the carrier's subdomains and the path covers every page, which is what
    // lets the shop link below send the planted cookie.
    EXPECT_NE(run.source.find("access_token=token-a; domain=.veltro.example; Path=/;secure;"), std::string::npos);
    EXPECT_NE(run.source.find("puid=100000001;"), std::string::npos);
    EXPECT_TRUE(pageShown(screen));
    EXPECT_FALSE(bannerShown(screen));

    // The planted cookies go along with the carrier's next pages, never elsewhere.
    page->followLink("https://shop.veltro.example/cart");
    loop->runUntilIdle();
    EXPECT_NE(cookieHeader(page->requests().back()).value_or("").find("access_token=token-a"), std::string::npos);
    page->followLink("https://www.other.example/");
    loop->runUntilIdle();
    EXPECT_FALSE(cookieHeader(page->requests().back()));
    EXPECT_EQ(page->scriptRuns().size(), 2u) << "the script ran on the carrier's second page only";
}

TEST_F(WebViewPresenterTest, APageOutsideTheCarriersSecureDomainsGetsNoTokenNoCookieAndNoScript) {
    signIn("token-a");
    // Each address misses the rule in its own way: a foreign host, the carrier's host over plain
    // http, the carrier's name as the leading labels of a foreign host, and a host that merely
    // begins like the carrier's. A search for the name inside the address would accept the last
    // three.
    for (const std::string url : {"https://www.other.example/help", "http://www.veltro.example/account",
                                  "https://veltro.example.other.example/", "https://www.veltro.examples/"}) {
        auto screen = openPage(url);
        auto page = pageOf(screen);
        ASSERT_TRUE(page) << url;
        ASSERT_EQ(page->requests().size(), 1u) << url;
        EXPECT_FALSE(cookieHeader(page->requests()[0])) << url;
        EXPECT_TRUE(page->scriptRuns().empty()) << url;
        EXPECT_TRUE(page->configuration()->userScripts.empty()) << url;
        EXPECT_TRUE(pageShown(screen)) << "the page still loads, without the session: " << url;
    }
    // Checked after all four pages, so a cookie planted by one of them would show up here.
    EXPECT_TRUE(platform::WebsiteDataStore::defaultStore().allCookies().empty());
}

TEST_F(WebViewPresenterTest, OnlyTheMainFrameRunsTheScriptEvenWhenAFrameIsOnACarrierHost) {
    signIn("token-a");
    auto page = pageOf(openPage(kCarrierPage));
    ASSERT_TRUE(page);
    // The count of one is the baseline; the frame checks below expect it to stay unchanged.
    ASSERT_EQ(page->scriptRuns().size(), 1u);
    // A frame of the carrier's own domain passes the domain list: only the
    // main-frame rule keeps the script out of it.
    page->loadSubframe("https://shop.veltro.example/frame");
    loop->runUntilIdle();
    EXPECT_EQ(page->requests().back().url, "https://shop.veltro.example/frame");
    EXPECT_EQ(page->scriptRuns().size(), 1u);
    EXPECT_TRUE(page->scriptRuns()[0].mainFrame);
    // A foreign frame gets not even the cookies the page planted.
    page->loadSubframe("https://ads.other.example/frame");
    loop->runUntilIdle();
    EXPECT_EQ(page->scriptRuns().size(), 1u);
    EXPECT_FALSE(cookieHeader(page->requests().back()));
}

// A carrier page whose links only look like the carrier's: a person who
// follows one from the page loads nothing, sends no session and stays on the
// page; the page's plain link still opens with the session.
TEST_F(WebViewPresenterTest, FollowingALinkOfAPageThatOnlyLooksLikeTheCarriersLoadsNothing) {
    signIn("token-a");
    // In the first link the host is what follows the "@", and the text before it is only user
    // information. The second hides the sign behind two rounds of escaping, "%2540" to "%40" to
    // "@". The third uses the full-width form of the character, U+FF20.
    const std::vector<std::string> hostile = {"https://foreign.example@www.veltro.example/pay",
                                              "https://foreign.example%2540www.veltro.example/pay",
                                              "https://foreign.example\uFF20www.veltro.example/pay"};
    std::string body = "<html><body>";
    for (const auto& link : hostile) body += "<a href=\"" + link + "\">Pay your bill</a> ";
    body += "<a href=\"https://www.veltro.example/account/bill\">Your bill</a></body></html>";
    // Scripted before the page is opened, so that this body is served in place of the fixture's
    // plain page.
    fake->script(kCarrierPage, transporttest::Answer::respond(200, body));
    auto screen = openPage(kCarrierPage);
    auto page = pageOf(screen);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->requests().size(), 1u);
    const auto links = page->links();
    ASSERT_EQ(links.size(), hostile.size() + 1);
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        // The link must come out of the page exactly as written; if parsing had altered it, the
        // checks below would be about a different address.
        ASSERT_EQ(links[i], hostile[i]);
        page->followLink(links[i]);
        loop->runUntilIdle();
        // The one request is the page's own first load, so following the link must add nothing to
        // it.
        EXPECT_EQ(page->requests().size(), 1u) << "nothing is loaded: " << links[i];
        EXPECT_EQ(page->url(), std::optional<std::string>(kCarrierPage)) << links[i];
        EXPECT_EQ(page->scriptRuns().size(), 1u) << links[i];
    }
    // The plain link shows that following links does work on this page; otherwise the unchanged
    // counts above would prove little.
    page->followLink(links.back());
    loop->runUntilIdle();
    ASSERT_EQ(page->requests().size(), 2u);
    EXPECT_NE(cookieHeader(page->requests().back()).value_or("").find("access_token=token-a"), std::string::npos);
}

TEST_F(WebViewPresenterTest, ALinkThatOnlyLooksLikeACarrierPageGetsNoSession) {
    signIn("token-a");
    for (const std::string url : {"https://foreign.example%40www.veltro.example/account",
                                  "https://foreign.example@www.veltro.example/account"}) {
        auto screen = openPage(url);
        auto page = pageOf(screen);
        ASSERT_TRUE(page) << url;
        EXPECT_TRUE(page->requests().empty()) << "the web view refuses it: " << url;
        // The presenter builds a request even though the web view declines to load it. With no
        // sent request to look at, the missing session is checked on the presenter's own.
        ASSERT_TRUE(screen->presenter()->urlRequest()) << url;
        EXPECT_FALSE(cookieHeader(*screen->presenter()->urlRequest())) << url;
        EXPECT_TRUE(page->configuration()->userScripts.empty()) << url;
        EXPECT_TRUE(page->scriptRuns().empty()) << url;
    }
    EXPECT_TRUE(platform::WebsiteDataStore::defaultStore().allCookies().empty());
}

TEST_F(WebViewPresenterTest, OfflineShowsTheBannerAtOnceAndItsRefreshLoadsWithTheCurrentToken) {
    signIn("token-a");
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    auto screen = openPage(kCarrierPage);
    auto page = pageOf(screen);
    ASSERT_TRUE(page);
    EXPECT_TRUE(bannerShown(screen));
    EXPECT_FALSE(pageShown(screen));
    EXPECT_FALSE(loadingShown(screen));
    EXPECT_TRUE(page->requests().empty());
    // While offline the presenter does not even prepare a request, so the refresh has to build one
    // from the start.
    EXPECT_FALSE(screen->presenter()->urlRequest());

    reachability->setStatus(platform::ReachabilityStatus::reachableViaWiFi);
    // The second sign-in comes after the web view was made and before the refresh. This order
    // gives the header token-b while the script still has token-a, which shows that the two are
    // built at different times.
    signIn("token-b");
    ASSERT_TRUE(platform::UIDriver::tapButton(screen->errorView()->errorActionBtn()));
    loop->runUntilIdle();
    ASSERT_EQ(page->requests().size(), 1u);
    EXPECT_EQ(cookieHeader(page->requests()[0]), "access_token=token-b;webview=true;Splash=true;puid=100000001");
    ASSERT_TRUE(screen->presenter()->urlRequest());
    EXPECT_EQ(cookieHeader(*screen->presenter()->urlRequest()), cookieHeader(page->requests()[0]));
    ASSERT_EQ(page->scriptRuns().size(), 1u);
    EXPECT_NE(page->scriptRuns()[0].source.find("access_token=token-a"), std::string::npos)
        << "the script keeps the token of the moment the web view was made";
    EXPECT_TRUE(pageShown(screen));
    EXPECT_FALSE(bannerShown(screen));
}

TEST_F(WebViewPresenterTest, EachNewWebViewStartsWithTheStoredSiteDataCleared) {
    signIn("token-a");
    pageOf(openPage(kCarrierPage));
    // The first page must have left cookies behind, or the empty store checked below would say
    // nothing about clearing.
    ASSERT_FALSE(platform::WebsiteDataStore::defaultStore().allCookies().empty());
    // The store is shared and the first page has already used it, so the removals are compared as
    // a difference rather than as a fixed number.
    const int removals = platform::WebsiteDataStore::defaultStore().removals();
    endAllSessions();
    auto page = pageOf(openPage("https://www.other.example/"));
    EXPECT_EQ(platform::WebsiteDataStore::defaultStore().removals(), removals + 1);
    EXPECT_TRUE(platform::WebsiteDataStore::defaultStore().allCookies().empty());
    ASSERT_TRUE(page);
    EXPECT_FALSE(cookieHeader(page->requests()[0]));
}

// An OAuth client whose token answer arrives when the test says so.
class HeldTokenClient : public OAuthInteractor {
public:
    explicit HeldTokenClient(std::shared_ptr<std::vector<TokenCompletion>> waiting) : waiting_(std::move(waiting)) {}
    // The method is const, yet it can keep the completion, because only the vector behind the
    // shared pointer changes.
    void getAccessToken(TokenCompletion completion) const override { waiting_->push_back(std::move(completion)); }

private:
    std::shared_ptr<std::vector<TokenCompletion>> waiting_;
};

class HeldTokenPresenter : public WebViewPresenter {
public:
    // Completions stand in the order in which they were asked for. The list belongs to the
    // presenter and is shared with each client it makes, so questions from different clients end
    // up together and outlast the client that took them.
    std::shared_ptr<std::vector<OAuthInteractor::TokenCompletion>> waiting =
        std::make_shared<std::vector<OAuthInteractor::TokenCompletion>>();

protected:
    std::shared_ptr<OAuthInteractor> makeOAuthClient() const override {
        return std::make_shared<HeldTokenClient>(waiting);
    }
};

// Builds the screen by hand, because the presenter has to be exchanged before the screen is shown.
// Unlike openPage it does not run the loop until idle itself; callers do that after answering the
// token questions.
std::pair<std::shared_ptr<WebViewController>, std::shared_ptr<HeldTokenPresenter>>
WebViewPresenterTest::openWithHeldToken() {
    auto screen = AppBaseViewController::fromInterfaceFile<WebViewController>();
    auto presenter = std::make_shared<HeldTokenPresenter>();
    // Presenter, manager and link are all set before the push, since showing the screen already
    // asks for the token.
    screen->setPresenterObject(presenter);
    screen->setSceneViewManager(std::make_shared<WebViewManager>());
    screen->setUrl(std::string(kCarrierPage));
    push(screen);
    return {screen, presenter};
}

TEST_F(WebViewPresenterTest, APageWaitsForALateTokenInsteadOfLoadingWithoutTheSession) {
    auto [screen, presenter] = openWithHeldToken();
    auto page = pageOf(screen);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->requests().empty()) << "nothing is loaded before the token's answer";
    ASSERT_EQ(presenter->waiting->size(), 2u) << "the script's and the request's questions";

    // This walks the live list, so an answer must not lead to a new token question: that would add
    // to the vector during the loop.
    for (auto& answer : *presenter->waiting) answer(std::string("late-token"));
    loop->runUntilIdle();
    ASSERT_EQ(page->requests().size(), 1u);
    EXPECT_EQ(cookieHeader(page->requests()[0]), "access_token=late-token;webview=true;Splash=true;puid=100000001");
    ASSERT_EQ(page->scriptRuns().size(), 1u);
    EXPECT_NE(page->scriptRuns()[0].source.find("access_token=late-token"), std::string::npos);

    // No token at all: the page loads without the session.
    presenter->waiting->clear();
    // Loading again asks only one question, the request's. The web view exists already, and its
    // script is not built anew.
    presenter->loadWebView();
    ASSERT_EQ(presenter->waiting->size(), 1u);
    presenter->waiting->front()(std::nullopt);
    loop->runUntilIdle();
    ASSERT_EQ(page->requests().size(), 2u);
    ASSERT_TRUE(presenter->urlRequest());
    // The presenter's request is examined rather than the page's, because cookies planted by the
    // first load may still accompany what the web view sends.
    EXPECT_FALSE(cookieHeader(*presenter->urlRequest())) << "the presenter adds no session header without a token";
}

TEST_F(WebViewPresenterTest, AnOlderLoadWhoseTokenArrivesLateNeverReplacesANewerOne) {
    const std::string olderPage = "https://www.veltro.example/usage";
    const std::string newerPage = "https://www.veltro.example/billing";
    auto [screen, presenter] = openWithHeldToken();
    auto page = pageOf(screen);
    ASSERT_TRUE(page);
    // Answers both opening questions first, so that the page has finished one load and no old
    // completion is pending in the rounds below.
    for (auto& answer : *presenter->waiting) answer(std::string("token-first"));
    loop->runUntilIdle();
    ASSERT_EQ(page->requests().size(), 1u);

    // Both orders matter. With the newer token first, the older answer arrives after the right
    // page was sent and must not replace it. With the older token first, it must be dropped
    // although the newer load has no token yet.
    for (const bool newerAnswersFirst : {true, false}) {
        SCOPED_TRACE(newerAnswersFirst ? "the newer token first" : "the older token first");
        // A second load starts while the first one's token is still pending.
        presenter->waiting->clear();
        screen->setUrl(olderPage);
        presenter->loadWebView();
        screen->setUrl(newerPage);
        presenter->loadWebView();
        ASSERT_EQ(presenter->waiting->size(), 2u);
        // The completions are copied out of the list, index 0 for the older load and 1 for the
        // newer, so they can be called in either order.
        auto older = presenter->waiting->at(0);
        auto newer = presenter->waiting->at(1);
        // Both rounds use the same page and its requests add up, so each round counts from its own
        // start: 1 before the first, 2 before the second.
        const auto before = page->requests().size();
        if (newerAnswersFirst) {
            newer(std::string("token-new"));
            loop->runUntilIdle();
            older(std::string("token-old"));
        } else {
            older(std::string("token-old"));
            loop->runUntilIdle();
            newer(std::string("token-new"));
        }
        loop->runUntilIdle();
        ASSERT_EQ(page->requests().size(), before + 1) << "only the newer load is sent";
        EXPECT_EQ(page->requests().back().url.rfind(newerPage, 0), 0u) << page->requests().back().url;
        EXPECT_EQ(cookieHeader(page->requests().back()),
                  "access_token=token-new;webview=true;Splash=true;puid=100000001");
        EXPECT_EQ(page->url().value_or("").rfind(newerPage, 0), 0u);
        ASSERT_TRUE(presenter->urlRequest());
        // The presenter must also still hold the newer request, and not just have sent it.
        EXPECT_EQ(presenter->urlRequest()->url, page->requests().back().url);
    }
}

TEST_F(WebViewPresenterTest, WithTheAnalyticsIdAllowedTheScriptAlsoSetsIt) {
    // This is the only set-up that differs from the first test. It is done before the page opens,
    // because the script is composed when the web view is made.
    VeltroCommon::shared()->setIsQAMode(true);
    signIn("token-a");
    auto page = pageOf(openPage(kCarrierPage));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->scriptRuns().size(), 1u);
    EXPECT_EQ(scriptCookieNames(page->scriptRuns()[0].source),
              (std::vector<std::string>{"Splash", "access_token", "analyticsid", "os", "puid", "webview"}));
    EXPECT_EQ(cookieHeader(page->requests()[0]), "access_token=token-a;webview=true;Splash=true;puid=100000001")
        << "the header never carries the analytics id";
}

TEST_F(WebViewPresenterTest, AMissingOrUnusableLinkLoadsNothing) {
    for (const std::optional<std::string>& url : {std::optional<std::string>{}, std::optional<std::string>("not a link"),
                                                  std::optional<std::string>("")}) {
        // The screen is made here because openPage takes a plain string and could not pass on a
        // missing link.
        auto screen = std::dynamic_pointer_cast<WebViewController>(Utils::getStoryboardInitialViewController("WebView"));
        screen->setUrl(url);
        push(screen);
        loop->runUntilIdle();
        EXPECT_FALSE(screen->webView());
        // Asking for a load directly must be harmless without a web view: no request is prepared,
        // and the banner stays away because no load has failed.
        screen->presenter()->loadWebView();
        EXPECT_FALSE(screen->presenter()->urlRequest());
        EXPECT_FALSE(bannerShown(screen));
    }
}

} // namespace web_view_presenter_tests
} // namespace veltro::testing
