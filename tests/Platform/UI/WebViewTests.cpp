/*
 * Loads pages in a WebView over FakeTransport and checks what is requested, which scripts run,
 * which cookies go along and how links are read. A test builds a view with makeView, loads with
 * open() and then reads the view's logs of requests, decisions and script runs beside the events
 * of the delegate. These logs grow over the life of a view, so counts are totals and some tests
 * remember where they began. The transport and the cookie store are shared by the process, so the
 * fixture sets both up anew for each test.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/UI/WebView.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace web_view_tests {

using Answer = FakeTransport::Answer;

// Decides each navigation by the links it lists and records what it was told.
class RecordingDelegate : public WebView::NavigationDelegate {
public:
    // Compared with the full URL, so an entry must be written exactly as the navigation reports
    // it.
    std::vector<std::string> cancelled;
    std::vector<std::string> events;

    void decidePolicy(WebView&, const WebView::NavigationAction& action,
                      std::function<void(WebView::Policy)> decide) override {
        // A navigation without a URL is cancelled as well, before the list is searched; the order
        // keeps the empty optional from being read.
        const bool stop = !action.url || std::find(cancelled.begin(), cancelled.end(), *action.url) != cancelled.end();
        decide(stop ? WebView::Policy::cancel : WebView::Policy::allow);
    }
    void didStartProvisionalNavigation(WebView&) override { events.push_back("start"); }
    void didFailProvisionalNavigation(WebView&, const WebView::Error& error) override {
        // The URL is part of the entry, so a test can see which load failed, not just that one
        // did.
        events.push_back("fail " + error.failingURL.value_or(""));
    }
    void didFinish(WebView& view) override { events.push_back("finish " + view.url().value_or("")); }
    void didFail(WebView&, const WebView::Error&) override { events.push_back("failAfterCommit"); }
};

class WebEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = TestRunLoop::install();
        fake = std::make_shared<FakeTransport>();
        HttpTransport::setShared(fake);
        // Answers any address of this scheme with an empty page. A test that scripts one exact URL
        // gets that answer instead.
        fake->scriptPrefix("https://", Answer::respond(200, "<html></html>"));
        fake->scriptPrefix("http://", Answer::respond(200, "<html></html>"));
        // Cookies left by an earlier test would otherwise go out with the requests of this one.
        WebsiteDataStore::defaultStore().removeAllData();
        loop->runUntilIdle();
        delegate = std::make_shared<RecordingDelegate>();
    }
    void TearDown() override { HttpTransport::setShared(nullptr); }

    // The scripts are put into the configuration before the view is made from it. Views of one
    // test share the delegate, and so its list of events.
    std::shared_ptr<WebView> makeView(std::vector<WebView::UserScript> scripts = {}) {
        auto configuration = std::make_shared<WebView::Configuration>();
        configuration->userScripts = std::move(scripts);
        auto view = std::make_shared<WebView>(Rect{}, configuration);
        view->setNavigationDelegate(delegate);
        return view;
    }
    // Returns once the loop is idle, so redirects, delegate calls and scripts of the load are over
    // and can be checked at once.
    void open(const std::shared_ptr<WebView>& view, const std::string& url, HttpHeaders headers = {}) {
        HttpRequest request;
        request.url = url;
        request.headers = std::move(headers);
        view->load(request);
        loop->runUntilIdle();
    }

    std::shared_ptr<TestRunLoop> loop;
    std::shared_ptr<FakeTransport> fake;
    std::shared_ptr<RecordingDelegate> delegate;
};

TEST_F(WebEngineTest, APageIsRequestedWithItsHeadersAndWalkedBackThroughItsHistory) {
    auto view = makeView();
    open(view, "https://www.site.example/a", {{"Cookie", "k=v"}});
    view->followLink("https://www.site.example/b");
    loop->runUntilIdle();
    ASSERT_EQ(view->requests().size(), 2u);
    EXPECT_EQ(headerValue(view->requests()[0].headers, "Cookie"), "k=v");
    // The headers given to a load belong to that request; following a link from the page does not
    // repeat them.
    EXPECT_FALSE(headerValue(view->requests()[1].headers, "Cookie"));
    EXPECT_EQ(view->url(), "https://www.site.example/b");
    ASSERT_TRUE(view->canGoBack());
    view->goBack();
    loop->runUntilIdle();
    EXPECT_EQ(view->url(), "https://www.site.example/a");
    // Going back leads to the first page of the history, so there is nothing further back. The
    // step counts as a navigation of its own, with a start and a finish.
    EXPECT_FALSE(view->canGoBack());
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "finish https://www.site.example/a", "start",
                                                          "finish https://www.site.example/b", "start",
                                                          "finish https://www.site.example/a"}));
}

TEST_F(WebEngineTest, ACancelledNavigationSendsNothingAndARedirectIsDecidedAgain) {
    auto view = makeView();
    delegate->cancelled = {"https://www.site.example/stop", "https://www.site.example/out"};
    open(view, "https://www.site.example/stop");
    // The decision comes before anything else: a cancelled load sends no request and does not even
    // report a start.
    EXPECT_TRUE(view->requests().empty());
    EXPECT_TRUE(delegate->events.empty());

    // The relative location is resolved against the page, so the delegate is asked about the full
    // address ending in /out.
    fake->script("https://www.site.example/moved", Answer::respond(302, "", {{"Location", "/out"}}));
    open(view, "https://www.site.example/moved");
    ASSERT_EQ(view->requests().size(), 1u);
    // One decision for the stopped page, one for the moved page and one for the target of the
    // redirect, which is at index 2. Only the moved page was requested.
    ASSERT_EQ(view->decisions().size(), 3u);
    EXPECT_EQ(view->decisions()[2].url, "https://www.site.example/out");
    EXPECT_EQ(view->decisions()[2].policy, WebView::Policy::cancel);
    EXPECT_FALSE(view->isLoading());
}

TEST_F(WebEngineTest, FailuresAndOtherSchemesEndTheLoadBeforeItIsCommitted) {
    auto view = makeView();
    fake->script("https://down.example/", Answer::failure(HttpError::notConnectedToInternet));
    open(view, "https://down.example/");
    // A scheme the view does not load is started and then failed without a request, which is why
    // one request is counted for two loads.
    open(view, "app://home?x=1");
    EXPECT_EQ(delegate->events,
              (std::vector<std::string>{"start", "fail https://down.example/", "start", "fail app://home?x=1"}));
    EXPECT_EQ(view->requests().size(), 1u);
    // No page was ever committed, so the view has no URL to show.
    EXPECT_FALSE(view->url());
}

TEST_F(WebEngineTest, UserScriptsRunOnlyInTheDocumentsTheyAreMeantFor) {
    auto view = makeView({{"document.cookie='t=1; domain=.carrier.example; Path=/;secure;';", true,
                           std::vector<std::string>{"carrier.example"}},
                          {"everywhere();", false, std::nullopt}});
    struct Case {
        std::string url;
        bool subframe;
        std::vector<std::string> scripts;
    };
    // The script with a domain list runs for the domain itself and its subdomains, over https and
    // not in a subframe. "notcarrier.example" ends in the same letters but is another domain, so a
    // comparison of endings alone would be wrong.
    const std::vector<Case> cases{
        {"https://www.carrier.example/", false, {"document.cookie", "everywhere"}},
        {"https://carrier.example/", false, {"document.cookie", "everywhere"}},
        {"http://www.carrier.example/", false, {"everywhere"}},
        {"https://www.other.example/", false, {"everywhere"}},
        {"https://notcarrier.example/", false, {"everywhere"}},
        {"https://www.carrier.example/frame", true, {"everywhere"}},
    };
    for (const auto& c : cases) {
        // The log of runs goes on from page to page, so the runs of this case are those from this
        // index on.
        const auto before = view->scriptRuns().size();
        if (c.subframe) {
            view->loadSubframe(c.url);
            loop->runUntilIdle();
        } else {
            open(view, c.url);
        }
        std::vector<std::string> ran;
        for (auto i = before; i < view->scriptRuns().size(); ++i) {
            EXPECT_EQ(view->scriptRuns()[i].url, c.url);
            // Cuts the source at the first =, quote or bracket to get a short name:
            // "everywhere();" becomes "everywhere".
            ran.push_back(view->scriptRuns()[i].source.substr(0, view->scriptRuns()[i].source.find_first_of("='(")));
        }
        EXPECT_EQ(ran, c.scripts) << c.url;
    }
}

TEST_F(WebEngineTest, CookiesPlantedByAPageGoOnlyToSecurePagesOfTheirDomain) {
    auto view = makeView({{"document.cookie='t=1; domain=.carrier.example; Path=/;secure;'; "
                           "document.cookie='x=2; domain=.elsewhere.example; Path=/;';",
                           true, std::nullopt}});
    open(view, "https://www.carrier.example/");
    // The page tries to set two cookies, and the one for a domain it does not belong to is
    // dropped.
    ASSERT_EQ(WebsiteDataStore::defaultStore().allCookies().size(), 1u) << "a foreign domain is refused";
    // The cookie goes to another host of its domain over https. It is withheld over http because
    // it is marked secure, and from the last page because the domain differs.
    for (const auto& [url, cookie] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"https://shop.carrier.example/", "t=1"},
             {"http://shop.carrier.example/", std::nullopt},
             {"https://www.other.example/", std::nullopt},
         }) {
        view->followLink(url);
        loop->runUntilIdle();
        EXPECT_EQ(headerValue(view->requests().back().headers, "Cookie"), cookie) << url;
    }
    WebsiteDataStore::defaultStore().removeAllData();
    loop->runUntilIdle();
    EXPECT_TRUE(WebsiteDataStore::defaultStore().allCookies().empty());
}

TEST_F(WebEngineTest, ThePagesLinksAreReadFromItsDocument) {
    fake->script("https://www.site.example/links",
                 Answer::respond(200, "<a href=\"/next?x=1\">n</a> <a href=\"app://home?reg=abort\">b</a>"));
    auto view = makeView();
    open(view, "https://www.site.example/links");
    // A relative link is completed with the address of the page, while one with a scheme of its
    // own is left as written, even if the view could not load it.
    EXPECT_EQ(view->links(), (std::vector<std::string>{"https://www.site.example/next?x=1", "app://home?reg=abort"}));
}

// A link whose host a hand reading would take for the carrier's, while the
// parser the requests go out with reads another host or none.
TEST_F(WebEngineTest, ALinkWithUserInformationOrAnEncodedAtIsNeitherLoadedNorSigned) {
    auto view = makeView({{"document.cookie='t=1; domain=.carrier.example; Path=/;secure;';", true,
                           std::vector<std::string>{"carrier.example"}}});
    open(view, "https://www.carrier.example/");
    // The starting point: one request and one script run. Both totals must still be 1 after each
    // link below.
    ASSERT_EQ(view->requests().size(), 1u);
    ASSERT_EQ(view->scriptRuns().size(), 1u);
    // In turn: user information, a password with an empty user name, an encoded at sign, one
    // encoded twice, a full-width at sign, and a host that ends in two dots.
    for (const std::string url : {"https://foreign.example@www.carrier.example/", "https://:pw@www.carrier.example/",
                                  "https://foreign.example%40www.carrier.example/",
                                  "https://foreign.example%2540www.carrier.example/",
                                  "https://foreign.example\uFF20www.carrier.example/", "https://www.carrier.example../"}) {
        delegate->events.clear();
        open(view, url);
        EXPECT_EQ(view->requests().size(), 1u) << url;
        EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "fail " + url}));
        // The same link must not get through as a subframe either.
        view->loadSubframe(url);
        loop->runUntilIdle();
        EXPECT_EQ(view->requests().size(), 1u) << url;
        EXPECT_EQ(view->scriptRuns().size(), 1u) << url;
    }
    // The refused links leave the page that was loaded first in place.
    EXPECT_EQ(view->url(), "https://www.carrier.example/");
}

TEST(WebEngineURLTest, SchemeAndHostAreReadLowerCasedWithoutPort) {
    // An empty host means that none could be read. In the first entry the letters are lowered and
    // the port and a single final dot dropped. An encoded final dot is treated the same way, but
    // two dots in a row or a leading one leave no host. An IPv6 address keeps its brackets.
    const std::pair<const char*, const char*> hosts[] = {
        {"HTTPS://WWW.Site.Example.:8443/a?b#c", "www.site.example"},
        {"https://[::1]:8443/", "[::1]"},
        {"https://user@www.site.example/", ""},
        {"https://foreign.example@www.veltro.example/", ""},
        {"https://foreign.example%40www.veltro.example/", ""},
        {"https://foreign.example%2540www.veltro.example/", ""},
        {"https://foreign.example\uFF20www.veltro.example/", ""},
        {"https://www.veltro.example../", ""},
        {"https://.veltro.example/", ""},
        {"https://shop..veltro.example/", ""},
        {"https://www.veltro.example%2e/", "www.veltro.example"},
        {"https://b\u00FCcher.example/", "b\u00FCcher.example"},
        {"mailto:a@b.example", ""},
        {"no scheme here", ""},
    };
    for (const auto& [url, host] : hosts) EXPECT_EQ(WebView::hostOf(url), host) << url;
    EXPECT_EQ(WebView::schemeOf("HTTPS://www.site.example"), "https");
    // Text without a scheme gives an empty string, as it does for the host.
    EXPECT_EQ(WebView::schemeOf("no scheme here"), "");
}

} // namespace web_view_tests
