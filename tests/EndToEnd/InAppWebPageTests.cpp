/*
 * Runs the web view screen against the Sandbox and judges it by the requests the Sandbox recorded:
 * which host was asked, and with which cookies. The tests use https addresses of made-up hosts; a
 * transport wrapped around the shared one sends those requests to the Sandbox and puts the host in
 * a header. A screen is opened through open(), which notes how many requests had arrived before
 * it, and pageShown() counts from that number. The transport, the reachability and the storyboards
 * are shared by the whole process, so SetUp replaces them and TearDown removes them before the
 * next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/ConnectionFailedAlertView.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/WebView.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace in_app_web_page_tests {

using nlohmann::json;

constexpr const char* kCarrierHost = "www.veltro.example";
constexpr const char* kOtherHost = "www.other.example";

// Hands the https pages of the named hosts to the Sandbox, each request
// naming its host, as a name server pointing them at it would; every other
// request goes on unchanged.
class SiteHostsTransport : public platform::HttpTransport {
public:
    SiteHostsTransport(std::shared_ptr<platform::HttpTransport> inner, std::string sandboxBase,
                       std::vector<std::string> hosts)
        : inner_(std::move(inner)), sandboxBase_(std::move(sandboxBase)), hosts_(std::move(hosts)) {}

    platform::HttpTaskId send(platform::HttpRequest request, platform::HttpCompletion completion,
                              std::shared_ptr<platform::DispatchQueue> queue) override {
        // Kept as a separate string because request.url is overwritten below while the Host header
        // still needs the name.
        const std::string host = platform::WebView::hostOf(request.url);
        if (platform::WebView::schemeOf(request.url) == "https" &&
            std::find(hosts_.begin(), hosts_.end(), host) != hosts_.end()) {
            const auto path = request.url.find_first_of("/?#", request.url.find("://") + 3);
            request.url = sandboxBase_ + (path == std::string::npos ? "/" : request.url.substr(path));
            // The new URL names only the Sandbox, so this header is what still tells the two hosts
            // apart in its record.
            request.headers.emplace_back("Host", host);
        }
        return inner_->send(std::move(request), std::move(completion), std::move(queue));
    }
    // send() returns the inner transport's own task id, so the id can be passed back to it as it
    // is.
    void cancel(platform::HttpTaskId task) override { inner_->cancel(task); }

private:
    std::shared_ptr<platform::HttpTransport> inner_;
    std::string sandboxBase_;
    std::vector<std::string> hosts_;
};

class InAppWebPageTest : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        // The current shared transport is read as an argument, before setShared replaces it, so
        // the wrapper sits on top of it. The base SetUp must have run first, because the address
        // comes from sandbox_.
        platform::HttpTransport::setShared(std::make_shared<SiteHostsTransport>(
            platform::HttpTransport::shared(), sandbox_->baseUrl(), std::vector<std::string>{kCarrierHost, kOtherHost}));
        // Only the offline test sets a status; the others run with the one the fake starts with.
        reachability_ = std::make_shared<platform::FakeReachability>();
        platform::Reachability::setShared(reachability_);
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        // The Sandbox's campaign counts as seen: a campaign screen arriving
        // over the web page at a moment set by the network is not what these tests look at.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        window_ = std::make_shared<platform::Window>();
        // A plain screen lies at the bottom of the stack, so a web view screen that closes itself
        // has something to go back to.
        stack_ = platform::NavigationController::make(std::make_shared<AppBaseViewController>());
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
        loop_->runUntilIdle();
    }

    void TearDown() override {
        platform::Storyboard::unregisterAll();
        platform::Reachability::setShared(nullptr);
        platform::HttpTransport::setShared(nullptr);
        DeviceSessionEndToEnd::TearDown();
    }

    // Address and title are set before the push, because showing the screen is what starts its
    // load. The page may still be loading on return, so callers wait for it; the offline banner is
    // expected at once.
    std::shared_ptr<WebViewController> open(const std::string& url) {
        auto screen = std::dynamic_pointer_cast<WebViewController>(Utils::getStoryboardInitialViewController("WebView"));
        EXPECT_TRUE(screen);
        screen->setUrl(url);
        screen->setPageTitle(std::string("Account"));
        // Must come before the push: a request already counted here would make the sum in
        // pageShown() one too high, and the page would never count as shown.
        receivedBefore_[screen.get()] = received().size();
        stack_->pushViewController(screen, false);
        loop_->runUntilIdle();
        return screen;
    }
    // Ends on either result, so a failed load does not use up the whole wait; the caller then
    // asserts which of the two it got.
    void waitForPageOrBanner(const std::shared_ptr<WebViewController>& screen) {
        waitFor([&] { return pageShown(screen) || bannerShown(screen); });
    }
    // Picks the first link by its ending, so a test need not know the full address on the page.
    // The length is compared first because the subtraction is unsigned and would wrap for a link
    // shorter than the ending.
    void follow(const std::shared_ptr<WebViewController>& screen, const std::string& ending) {
        const auto links = screen->webView()->links();
        const auto link = std::find_if(links.begin(), links.end(), [&](const std::string& candidate) {
            return candidate.size() >= ending.size() &&
                   candidate.compare(candidate.size() - ending.size(), ending.size(), ending) == 0;
        });
        ASSERT_NE(link, links.end()) << ending;
        screen->webView()->followLink(*link);
        loop_->runUntilIdle();
    }
    // A page is shown once every request the web view sent has reached the
    // Sandbox and nothing loads: before its first load starts, a web view that
    // is merely not loading shows nothing yet.
    bool pageShown(const std::shared_ptr<WebViewController>& screen) const {
        const auto& web = screen->webView();
        const auto before = receivedBefore_.find(screen.get());
        // The second screen of the cookie test has 1 request before it and sends 1, so it is shown
        // when the Sandbox has 2. The Sandbox's count covers all screens, so this holds only while
        // no other screen is loading.
        return web && !web->isHidden() && !web->isLoading() && !web->requests().empty() &&
               before != receivedBefore_.end() && before->second + web->requests().size() == received().size();
    }
    static bool bannerShown(const std::shared_ptr<WebViewController>& screen) {
        return screen->errorView() && !screen->errorView()->isHidden();
    }
    std::vector<json> received() const { return sandbox::webPageRequestsReceived(*sandbox_); }
    // The whole Cookie header is compared with this text, so the order of the pairs and the bare
    // semicolons matter. The token is read at each call and needs a device session to be held.
    static std::string sessionHeader() {
        return "access_token=" + SessionRepository::sharedInstance()->getMAGSession()->accessToken() +
               ";webview=true;Splash=true;puid=100000001";
    }

    std::shared_ptr<platform::FakeReachability> reachability_;
    // What the Sandbox had received when each screen was opened.
    std::map<const WebViewController*, std::size_t> receivedBefore_;
    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<platform::NavigationController> stack_;
};

// The carrier's page is loaded first, so the other host is asked when the session cookies have
// already been used once and could leak to it.
TEST_F(InAppWebPageTest, TheCarrierHostReceivesTheSessionCookiesAndAnotherHostNone) {
    struct Case {
        std::string url;
        std::string host;
        bool session;
    };
    const std::vector<Case> cases{
        {std::string("https://") + kCarrierHost + "/web/account", kCarrierHost, true},
        {std::string("https://") + kOtherHost + "/web/help", kOtherHost, false},
    };
    for (const auto& c : cases) {
        const auto before = received().size();
        auto screen = open(c.url);
        waitForPageOrBanner(screen);
        ASSERT_TRUE(pageShown(screen)) << c.url;
        const auto requests = received();
        ASSERT_EQ(requests.size(), before + 1) << c.url;
        EXPECT_EQ(requests.back()["host"], c.host);
        if (c.session) {
            EXPECT_EQ(requests.back()["cookie"], sessionHeader());
        } else {
            EXPECT_TRUE(requests.back()["cookie"].is_null()) << requests.back().dump();
            // The header alone would not show values handed to the page by a script, so no script
            // may have run there either.
            EXPECT_TRUE(screen->webView()->scriptRuns().empty());
        }
    }
}

TEST_F(InAppWebPageTest, TheCarriersNextPageCarriesTheCookiesThePagePlanted) {
    auto screen = open(std::string("https://") + kCarrierHost + "/web/account");
    waitForPageOrBanner(screen);
    const auto token = SessionRepository::sharedInstance()->getMAGSession()->accessToken();
    follow(screen, "/web/plans");
    // The first page still counts as shown just after the link is followed (0 + 1 == 1), so the
    // wait also asks for the second request.
    waitFor([&] { return received().size() == 2 && pageShown(screen); });
    const auto cookie = received().back()["cookie"];
    ASSERT_TRUE(cookie.is_string());
    EXPECT_NE(cookie.get<std::string>().find("access_token=" + token), std::string::npos);
    // This pair is not in sessionHeader(), so it shows that the second request carries more than
    // the header of the first load.
    EXPECT_NE(cookie.get<std::string>().find("os=ios"), std::string::npos);
}

TEST_F(InAppWebPageTest, OfflineShowsTheBannerAndRefreshLoadsThePageOnceOnline) {
    // Set before the screen opens, because the banner is checked right after open() with no wait.
    reachability_->setStatus(platform::ReachabilityStatus::notReachable);
    auto screen = open(std::string("https://") + kCarrierHost + "/web/account");
    EXPECT_TRUE(bannerShown(screen));
    EXPECT_TRUE(received().empty());

    reachability_->setStatus(platform::ReachabilityStatus::reachableViaWiFi);
    ASSERT_TRUE(platform::UIDriver::tapButton(screen->errorView()->errorActionBtn()));
    waitFor([&] { return pageShown(screen); });
    EXPECT_FALSE(bannerShown(screen));
    // One request in all: neither the offline opening nor the return of the network loaded the
    // page a second time.
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0]["cookie"], sessionHeader());
}

TEST_F(InAppWebPageTest, TheAbortLinkClosesTheScreenAndTheSignOutPageShowsTheBanner) {
    auto screen = open(std::string("https://") + kCarrierHost + "/web/account");
    waitForPageOrBanner(screen);
    follow(screen, "/web/siteminder/logout.fcc");
    EXPECT_TRUE(bannerShown(screen));
    EXPECT_FALSE(screen->webView()->isLoading());
    EXPECT_EQ(received().size(), 1u) << "the sign-out page is never requested";
    EXPECT_EQ(stack_->topViewController(), screen);

    // Refresh brings back the account page, which holds the abort link followed next; it is the
    // second request the Sandbox receives.
    const auto refreshed = platform::UIDriver::tapButton(screen->errorView()->errorActionBtn());
    ASSERT_TRUE(refreshed.ok()) << refreshed;
    waitFor([&] { return received().size() == 2 && pageShown(screen); });
    follow(screen, "home?reg=abort");
    waitFor([&] { return stack_->topViewController() != screen; });
    // Still 2, so the abort link closed the screen without being requested.
    EXPECT_EQ(received().size(), 2u);
}

} // namespace in_app_web_page_tests
} // namespace veltro::testing
