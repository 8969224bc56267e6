/*
 * Drives WebViewManager directly, without a screen, and compares the policy it returns and the
 * delegate calls it makes, in exact order. The fixture gives each test its own manager, page and
 * ReportLog, and `decide` passes a followed link through decidePolicy. The rows of a case table
 * share one manager, so the log is cleared before each row. Failures after commit also depend on
 * whether the page is loading, and a transport that holds its answers keeps it in that state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/WebView/WebViewManager.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/Net/FakeTransport.hpp"

namespace veltro::testing {
namespace web_view_manager_tests {

using platform::WebView;

// Records what the manager reports, in order.
class ReportLog : public WebViewManagerDelegate {
public:
    // One word per delegate call, so comparing the whole list checks kind, order and count
    // together; a repeated or extra call fails as well.
    std::vector<std::string> reports;
    void activityIndicator(bool show) override { reports.push_back(show ? "loading" : "loaded"); }
    void handleErrorResponse() override { reports.push_back("error"); }
    void closeWebView() override { reports.push_back("close"); }
    void webViewDidFinish(WebView&) override { reports.push_back("finished"); }
};

class WebViewManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        // The policy test compares the complete openedURLs list, so links opened by an earlier
        // test must not remain in it.
        platform::Application::resetShared();
        log = std::make_shared<ReportLog>();
        manager->setDelegate(log);
    }
    // Returns what the handler received by the time decidePolicy returns; the run loop is not
    // turned. A handler that was never called leaves nullopt, which equals no policy and fails the
    // row. The handler writes to a local by reference, so the manager must not call it after this
    // method returns.
    std::optional<WebView::Policy> decide(std::optional<std::string> url) {
        std::optional<WebView::Policy> decided;
        manager->decidePolicy(*page, WebView::NavigationAction{std::move(url), true},
                              [&decided](WebView::Policy policy) { decided = policy; });
        return decided;
    }

    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<WebViewManager> manager = std::make_shared<WebViewManager>();
    std::shared_ptr<WebView> page = std::make_shared<WebView>();
    std::shared_ptr<ReportLog> log;
};

TEST_F(WebViewManagerTest, OnlyTheSignOutPageAndTheAbortLinkAreStopped) {
    using Policy = WebView::Policy;
    struct Case {
        std::optional<std::string> url;
        Policy policy;
        std::vector<std::string> reports;
    };
    // The sign-out name matches anywhere in the link and by exact case: "next=/logout.fcc" is
    // stopped, "LOGOUT.FCC" is allowed. It also wins over an abort link carried in the same text,
    // which gives "loaded", "error" and no "close". The abort link itself may have more text after
    // it. A missing link is cancelled without a report.
    const std::vector<Case> cases{
        {"https://www.veltro.example/account", Policy::allow, {}},
        {"https://www.veltro.example/siteminder/logout.fcc", Policy::cancel, {"loaded", "error"}},
        {"https://www.veltro.example/auth?next=/logout.fcc", Policy::cancel, {"loaded", "error"}},
        {"https://www.veltro.example/LOGOUT.FCC", Policy::allow, {}},
        {"veltroorvy://home?reg=abort", Policy::cancel, {"close"}},
        {"veltroorvy://home?reg=abort&from=plans", Policy::cancel, {"close"}},
        {"https://www.veltro.example/logout.fcc?back=veltroorvy://home?reg=abort", Policy::cancel, {"loaded", "error"}},
        {"tel:5551234567", Policy::cancel, {}},
        {"MAILTO:care@veltro.example", Policy::cancel, {}},
        {"veltroorvy://home?reg=other", Policy::allow, {}},
        {std::nullopt, Policy::cancel, {}},
    };
    for (const auto& c : cases) {
        log->reports.clear();
        EXPECT_EQ(decide(c.url), c.policy) << c.url.value_or("(none)");
        EXPECT_EQ(log->reports, c.reports) << c.url.value_or("(none)");
    }

    // The followed phone and mail links went to the system; a frame that
    // names one as it loads is left to the web view.
    EXPECT_EQ(platform::Application::shared()->openedURLs(),
              (std::vector<std::string>{"tel:5551234567", "MAILTO:care@veltro.example"}));
    // Starting empty shows that the handler really ran; a skipped call would not pass as "allow".
    std::optional<WebView::Policy> framed;
    manager->decidePolicy(*page, WebView::NavigationAction{"tel:5551234567", false},
                          [&framed](WebView::Policy policy) { framed = policy; });
    EXPECT_EQ(framed, Policy::allow);
    EXPECT_EQ(platform::Application::shared()->openedURLs().size(), 2u);

    // Without a screen the decisions stay, and nothing is reported.
    manager->setDelegate(nullptr);
    log->reports.clear();
    EXPECT_EQ(decide("https://www.veltro.example/logout.fcc"), Policy::cancel);
    EXPECT_EQ(decide("veltroorvy://home?reg=abort"), Policy::cancel);
    EXPECT_EQ(decide("https://www.veltro.example/"), Policy::allow);
    EXPECT_TRUE(log->reports.empty());
}

TEST_F(WebViewManagerTest, LoadsAreReportedAsTheyStartFinishAndFail) {
    manager->didStartProvisionalNavigation(*page);
    manager->didFinish(*page);
    manager->didFailProvisionalNavigation(*page, WebView::Error{-1009, "offline", "https://www.veltro.example/"});
    // The start gives "loading", the finish gives "finished" and then "loaded", and the early
    // failure gives "loaded" and then "error".
    EXPECT_EQ(log->reports, (std::vector<std::string>{"loading", "finished", "loaded", "loaded", "error"}));
}

TEST_F(WebViewManagerTest, AFailureAfterCommitShowsTheBannerOnlyWhenNoOtherLoadRunsAndClosesOnTheExactAbortLink) {
    struct Case {
        const char* name;
        bool anotherLoadRunning;
        std::optional<std::string> failingURL;
        std::vector<std::string> reports;
    };
    // "loaded" is expected in each row, so a failure ends the activity indicator even while
    // another load runs; that load only holds back "error". The abort comparison is stricter here
    // than in decidePolicy: with "&x=1" added there is no "close".
    const std::vector<Case> cases{
        {"idle", false, "https://www.veltro.example/", {"loaded", "error"}},
        {"busy", true, "https://www.veltro.example/", {"loaded"}},
        {"abort", false, "veltroorvy://home?reg=abort", {"loaded", "error", "close"}},
        {"abort with more", false, "veltroorvy://home?reg=abort&x=1", {"loaded", "error"}},
        {"no link", true, std::nullopt, {"loaded"}},
    };
    // A load that never answers keeps the page loading.
    platform::HttpRequest pending;
    pending.url = "https://www.veltro.example/slow";
    for (const auto& c : cases) {
        auto view = std::make_shared<WebView>();
        if (c.anotherLoadRunning) {
            auto hold = std::make_shared<platform::FakeTransport>();
            hold->scriptPrefix("https://", platform::FakeTransport::Answer::hold());
            // The holding transport must be in place before the load starts, since the load has to
            // stay unanswered.
            platform::HttpTransport::setShared(hold);
            view->load(pending);
            loop->runUntilIdle();
            // Without this check a load that ended early would quietly turn the busy row into a
            // second idle row.
            ASSERT_TRUE(view->isLoading());
        }
        log->reports.clear();
        manager->didFail(*view, WebView::Error{-1, "failed", c.failingURL});
        EXPECT_EQ(log->reports, c.reports) << c.name;
        // The test lets go of the view, whose load may still be held, before it removes the shared
        // transport for the next row.
        view.reset();
        platform::HttpTransport::setShared(nullptr);
    }
}

} // namespace web_view_manager_tests
} // namespace veltro::testing
