#include "tests/PlatformQt/QtRenderTestSupport.hpp"

#include "tests/support/LoopbackServer.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/WebView.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "Platform/UI/Window.hpp"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>


using namespace platform;

namespace qt_web_view_adapter_tests {

constexpr int kPageWaitMs = 30000;

std::string pageHtml(const std::string& title) {
    return "<html><head><title>" + title +
           "</title></head><body style=\"background:#ffcc00\"><h1>" + title +
           "</h1><p id=\"injected\"></p><p id=\"session\"></p>"
           "<a id=\"next\" href=\"/next\">Next</a> <a id=\"blocked\" href=\"/blocked\">Blocked</a>"
           "<script>document.getElementById('injected').textContent = 'injected=' + window.veltroInjected;"
           "document.getElementById('session').textContent = 'session=' + window.veltroSession;</script>"
           "</body></html>";
}

// Allows every navigation but the blocked page's.
class BlockingDelegate final : public WebView::NavigationDelegate {
public:
    void decidePolicy(WebView&, const WebView::NavigationAction& action,
                      std::function<void(WebView::Policy)> decisionHandler) override {
        const bool blocked = action.url && action.url->find("/blocked") != std::string::npos;
        decisionHandler(blocked ? WebView::Policy::cancel : WebView::Policy::allow);
    }
    void didStartProvisionalNavigation(WebView&) override {}
    void didFailProvisionalNavigation(WebView&, const WebView::Error&) override {}
    void didFinish(WebView&) override {}
    void didFail(WebView&, const WebView::Error&) override {}
};

// A web view on a screen, its pages served to the engine by a loopback server
// and to the headless web view by a scripted transport.
class QtWebViewAdapterTest : public qttest::QtWindowTest {
protected:
    void SetUp() override {
        // The tests load only the loopback pages they serve; the engine's own
        // sandbox refuses root and needs user namespaces that build machines may lack.
        setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox", 0);
        QtWindowTest::SetUp();
        HttpTransport::setShared(fake);
        for (const char* path : {"/page", "/next", "/blocked"}) {
            const std::string title = std::string(path) == "/page" ? "Carrier page" : std::string(path).substr(1) + " page";
            server.get(path, [title](const httplib::Request&, httplib::Response& response) {
                response.set_content(pageHtml(title), "text/html");
            });
            fake->script(server.url(path), FakeTransport::Answer::respond(200, pageHtml(title)));
        }
        auto configuration = std::make_shared<WebView::Configuration>();
        configuration->userScripts.push_back({"window.veltroInjected = 'yes';", true, std::nullopt});
        // Only for https pages of the carrier: this http page never gets it.
        configuration->userScripts.push_back({"window.veltroSession = 'token-1';", true, std::vector<std::string>{"127.0.0.1"}});
        webView = std::make_shared<WebView>(Rect{0, 0, 390, 600}, configuration);
        webView->setNavigationDelegate(delegate);
        LayoutHints hints;
        hints.height = 600;
        webView->setLayoutHints(hints);
        screen->view()->addSubview(webView);
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        WebsiteDataStore::defaultStore().setCookie("http", "127.0.0.1", {"sid", "s1", "127.0.0.1", false});
    }
    void TearDown() override {
        policyRenderer.reset();
        HttpTransport::setShared(nullptr);
    }

    QWebEnginePage* page(QtRenderer& renderer) const {
        auto* view = qobject_cast<QWebEngineView*>(renderer.widgetFor(*webView));
        return view ? view->page() : nullptr;
    }

    // Runs the headless side and Qt's events until `done`.
    bool waitFor(const std::function<bool()>& done) {
        return QTest::qWaitFor([&] {
            loop->runUntilIdle();
            return done();
        }, kPageWaitMs);
    }

    // The web view's carrier page, shown in the window and loaded; null when it never showed.
    QWebEnginePage* showCarrierPage(QtRenderer& renderer) {
        webView->followLink(server.url("/page"));
        loop->runUntilIdle();
        renderer.update();
        renderer.widget()->show();
        auto* shown = page(renderer);
        return shown && waitFor([&] { return shown->title() == "Carrier page"; }) ? shown : nullptr;
    }

    QString evaluate(QWebEnginePage* shown, const QString& script) {
        // Shared with the callback, which may still come after the wait gave up.
        auto result = std::make_shared<std::optional<QString>>();
        shown->runJavaScript(script, [result](const QVariant& value) { *result = value.toString(); });
        if (!QTest::qWaitFor([result] { return result->has_value(); }, kPageWaitMs)) return "<no answer>";
        return result->value_or("<no answer>");
    }

    // The carrier page in a web view pinned to a screen pushed over Settings,
    // in an active window; false when it never showed.
    bool showPolicyOverSettings() {
        auto settings = std::make_shared<ViewController>();
        settings->setTitle("Settings");
        auto policy = std::make_shared<ViewController>();
        policy->setTitle("Privacy Policy");
        const Rect bounds = policy->view()->frame();
        policyWebView = std::make_shared<WebView>(Rect{0, 0, bounds.width, bounds.height}, nullptr);
        policy->view()->addSubview(policyWebView);
        policyNav = NavigationController::make(settings);
        policyWindow = std::make_shared<Window>(Rect{0, 0, 390, 700});
        policyWindow->setRootViewController(policyNav);
        policyWindow->makeKeyAndVisible();
        policyNav->pushViewController(policy, false);
        policyWebView->followLink(server.url("/page"));
        loop->runUntilIdle();
        policyRenderer = std::make_unique<QtRenderer>(policyWindow);
        QWidget* root = policyRenderer->widget();
        root->show();
        QApplication::setActiveWindow(root);
        if (!QTest::qWaitForWindowActive(root)) return false;
        policyView = qobject_cast<QWebEngineView*>(policyRenderer->widgetFor(*policyWebView));
        return policyView && waitFor([&] { return policyView->page()->title() == "Carrier page"; });
    }

    // What has the keys: a link of the page by its id ("the page" for none),
    // the bar's back control, or another control of the window.
    std::string focusedPart(QWebEngineView* view, const QWidget* back) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || (focused != view && !view->isAncestorOf(focused))) return focused == back ? "Back" : "elsewhere";
        const std::string id =
            evaluate(view->page(), "document.activeElement ? document.activeElement.id : ''").toStdString();
        return id.empty() ? "the page" : id;
    }
    // Presses Tab (Shift+Tab `backwards`) and waits for the keys to move on to
    // a link of the page or out of it (the page's links are all it has to
    // stop at: the page itself has them only on the way); where they went.
    std::string tab(QtRenderer& renderer, QWebEngineView* view, const QWidget* back, bool backwards) {
        const std::string before = focusedPart(view, back);
        QTest::keyClick(static_cast<QWidget*>(nullptr), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        renderer.update();
        std::string now = before;
        waitFor([&] {
            now = focusedPart(view, back);
            return now != before && now != "the page";
        });
        return now;
    }

    std::vector<testsupport::ReceivedRequest> served(const std::string& path) const {
        std::vector<testsupport::ReceivedRequest> found;
        for (const auto& r : server.requests()) {
            if (r.path == path) found.push_back(r);
        }
        return found;
    }

    testsupport::LoopbackServer server;
    std::shared_ptr<FakeTransport> fake = std::make_shared<FakeTransport>();
    std::shared_ptr<BlockingDelegate> delegate = std::make_shared<BlockingDelegate>();
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 640});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<WebView> webView;
    // The page over Settings (showPolicyOverSettings).
    std::shared_ptr<NavigationController> policyNav;
    std::shared_ptr<Window> policyWindow;
    std::shared_ptr<WebView> policyWebView;
    std::unique_ptr<QtRenderer> policyRenderer;
    QWebEngineView* policyView = nullptr;
};

TEST_F(QtWebViewAdapterTest, ShowsTheWebViewsPageWithItsHeadersCookiesAndScripts) {
    HttpRequest request;
    request.url = server.url("/page");
    request.headers = {{"X-Session", "token-1"}};
    webView->load(request);
    loop->runUntilIdle();
    ASSERT_EQ(webView->url(), server.url("/page"));

    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    auto* shown = page(renderer);
    ASSERT_TRUE(shown) << "a web view shows as a web engine page";
    ASSERT_TRUE(waitFor([&] { return shown->title() == "Carrier page"; })) << shown->title().toStdString();

    const auto pageRequests = served("/page");
    ASSERT_EQ(pageRequests.size(), 1u);
    EXPECT_EQ(pageRequests[0].header("X-Session"), "token-1");
    EXPECT_EQ(pageRequests[0].header("Cookie"), "sid=s1");
    EXPECT_EQ(evaluate(shown, "document.getElementById('injected').textContent"), "injected=yes")
        << "the script ran when the document was created, before the page's own";
    EXPECT_EQ(evaluate(shown, "document.getElementById('session').textContent"), "session=undefined")
        << "a script for https pages stays out of an http page";
    EXPECT_GT(qttest::saveGrab(root, "web-view-page"), 1000u);
}

TEST_F(QtWebViewAdapterTest, LinksAskTheWebViewsDelegateAndHistoryAndScriptsFollowTheWebView) {
    QtRenderer renderer(window);
    auto* shown = showCarrierPage(renderer);
    ASSERT_TRUE(shown);

    // A cancelled link: the engine never asks the server.
    evaluate(shown, "document.getElementById('blocked').click(); 'clicked'");
    ASSERT_TRUE(waitFor([&] { return webView->decisions().size() == 2; }));
    EXPECT_EQ(webView->decisions().back().policy, WebView::Policy::cancel);
    renderer.update();
    QTest::qWait(200);
    EXPECT_TRUE(served("/blocked").empty());
    EXPECT_EQ(webView->url(), server.url("/page"));

    // An allowed link: the web view loads it and the page follows.
    evaluate(shown, "document.getElementById('next').click(); 'clicked'");
    ASSERT_TRUE(waitFor([&] { return webView->url() == server.url("/next"); }));
    renderer.update();
    ASSERT_TRUE(waitFor([&] { return shown->title() == "next page"; }));
    ASSERT_EQ(served("/next").size(), 1u);
    EXPECT_FALSE(served("/next")[0].header("X-Session")) << "no header of another address";

    webView->evaluateJavaScript("document.title = 'Evaluated';");
    renderer.update();
    EXPECT_TRUE(waitFor([&] { return shown->title() == "Evaluated"; }));

    webView->goBack();
    ASSERT_TRUE(waitFor([&] { return webView->url() == server.url("/page"); }));
    renderer.update();
    EXPECT_TRUE(waitFor([&] { return shown->title() == "Carrier page"; }));
    EXPECT_EQ(served("/page").size(), 2u);
}

// The engine's module is opened when the first web view is shown, and its
// page is the web engine's from that first one on.
TEST_F(QtWebViewAdapterTest, TheFirstWebViewShownBringsInTheEnginesModuleAndShowsItsPage) {
    EXPECT_FALSE(qttest::mapsLibrary("libPlatformQtWebEngine.so")) << "no web view was shown yet";
    webView->followLink(server.url("/page"));
    loop->runUntilIdle();
    QtRenderer renderer(window);
    renderer.widget()->show();
    EXPECT_TRUE(qttest::mapsLibrary("libPlatformQtWebEngine.so"));
    auto* shown = page(renderer);
    ASSERT_TRUE(shown) << "the first web view shows as a web engine page";
    EXPECT_TRUE(waitFor([&] { return shown->title() == "Carrier page"; })) << shown->title().toStdString();
}

// A web view pinned to its screen (made at the top of the screen's view and
// as tall as it, no height of its own) fills the room the window gives the
// screen below its bar, also when the window grows: it stopped at the height
// the screen's view had when it was made, above a band of empty screen.
TEST_F(QtWebViewAdapterTest, AWebViewPinnedToItsScreenFillsTheScreen) {
    auto pinnedScreen = std::make_shared<ViewController>();
    pinnedScreen->setTitle("Help");
    const Rect bounds = pinnedScreen->view()->frame();
    auto pinned = std::make_shared<WebView>(Rect{0, 0, bounds.width, bounds.height}, nullptr);
    pinnedScreen->view()->addSubview(pinned);
    auto pinnedWindow = std::make_shared<Window>(Rect{0, 0, 390, 812});
    pinnedWindow->setRootViewController(NavigationController::make(pinnedScreen));
    pinnedWindow->makeKeyAndVisible();
    pinned->followLink(server.url("/page"));
    loop->runUntilIdle();

    QtRenderer renderer(pinnedWindow);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();
    QWidget* shown = renderer.widgetFor(*pinned);
    ASSERT_TRUE(shown);
    const int below = root->height() - shown->mapTo(root, QPoint(0, shown->height())).y();
    EXPECT_LE(below, 1) << "the page ends " << below << " px above the window's foot";
    EXPECT_GT(shown->mapTo(root, QPoint(0, 0)).y(), 0) << "below the bar";

    root->resize(390, 900);
    qttest::settle();
    EXPECT_LE(root->height() - shown->mapTo(root, QPoint(0, shown->height())).y(), 1) << "the page follows the window";
}

// A carrier page from the Sandbox, fetched by the headless web view through
// the product's transport, shows in the window.
TEST_F(QtWebViewAdapterTest, ShowsACarrierPageOfTheSandbox) {
    sandbox::SandboxServer sandboxServer;
    ASSERT_GT(sandboxServer.start(), 0);
    HttpTransport::setShared(nullptr);  // the product's transport
    const std::string address = sandboxServer.baseUrl() + "/web/account";
    webView->followLink(address);
    ASSERT_TRUE(waitFor([&] { return webView->url() == address; }));

    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    auto* shown = page(renderer);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(waitFor([&] { return shown->title() == "My account"; })) << shown->title().toStdString();
    EXPECT_EQ(sandboxServer.counters()["GET /web/account"], 2) << "the web view's request and the page's";
    EXPECT_GT(qttest::saveGrab(root, "web-view-sandbox-page"), 1000u);
}

// The Sandbox's device reviews page, as the product page opens it: the page
// script takes out both write-review buttons and the reviews stay. The web view
// ran the script on its page before the window showed it; the window's page,
// which fetches the document itself, runs it once its document has loaded.
TEST_F(QtWebViewAdapterTest, TheSandboxReviewsPageShowsWithoutItsWriteReviewButtons) {
    sandbox::SandboxServer sandboxServer;
    ASSERT_GT(sandboxServer.start(), 0);
    HttpTransport::setShared(nullptr);  // the product's transport
    const std::string address = sandboxServer.baseUrl() + "/content/app/veltro/en_us/shop/reviews.html?groupId=GROUP-TP13";
    webView->followLink(address);
    ASSERT_TRUE(waitFor([&] { return webView->url() == address; }));
    std::string removal;
    for (const char* id : {"TTwriteReviewBtn", "TTwriteReviewBtn-portrait"}) {
        removal += std::string("var element = document.getElementById('") + id +
                   "'); element.parentElement.removeChild(element);";
    }
    webView->evaluateJavaScript(removal);

    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    auto* shown = page(renderer);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(waitFor([&] { return shown->title() == "Reviews"; })) << shown->title().toStdString();
    const QString buttons = "String(document.querySelectorAll('#TTwriteReviewBtn, #TTwriteReviewBtn-portrait').length)";
    ASSERT_TRUE(waitFor([&] { return evaluate(shown, buttons) == "0"; })) << evaluate(shown, buttons).toStdString();
    EXPECT_NE(evaluate(shown, "document.body.innerText").toStdString().find("87 reviews"), std::string::npos);

    // A script evaluated later runs on the shown page at once.
    webView->evaluateJavaScript("document.title = 'Read';");
    renderer.update();
    ASSERT_TRUE(waitFor([&] { return shown->title() == "Read"; })) << shown->title().toStdString();
    EXPECT_GT(qttest::saveGrab(root, "product-reviews-page"), 1000u);
}

// Everything a screen reader can read of an accessible and what is inside it.
// (The engine's accessibles are of types the checker cannot see into.)
__attribute__((no_sanitize("vptr"))) QString readable(QAccessibleInterface* node, int depth = 0) {
    if (!node || depth > 12) return {};
    QString text = node->text(QAccessible::Name) + '\n';
    for (int i = 0; i < node->childCount(); ++i) text += readable(node->child(i), depth + 1);
    return text;
}

// A screen reader that starts listening once the page shows reads the page's
// heading and text in the window's accessible tree; the engine gave it an
// empty document before.
TEST_F(QtWebViewAdapterTest, AScreenReaderReadsThePagesText) {
    QtRenderer renderer(window);
    ASSERT_TRUE(showCarrierPage(renderer));

    QAccessible::setActive(true);  // what the accessibility bus tells Qt when a screen reader comes
    QWidget* view = renderer.widgetFor(*webView);
    EXPECT_TRUE(waitFor([&] { return readable(QAccessible::queryAccessibleInterface(view)).contains("Carrier page"); }))
        << readable(QAccessible::queryAccessibleInterface(view)).toStdString();
    EXPECT_TRUE(readable(QAccessible::queryAccessibleInterface(view)).contains("Next")) << "its links too";
}

// The policy in the in-app web page, pushed over Settings: from inside the page
// Tab and Shift+Tab go on to the screen's bar, and Escape goes back, as on every
// other screen; before, the page kept every key.
TEST_F(QtWebViewAdapterTest, KeysLeaveTheWebPageAndEscapeGoesBack) {
    ASSERT_TRUE(showPolicyOverSettings());
    QtRenderer& renderer = *policyRenderer;
    QWidget* root = renderer.widget();
    QWebEngineView* view = policyView;
    auto& nav = policyNav;
    auto inPage = [&] {
        QWidget* focused = QApplication::focusWidget();
        return focused && (focused == view || view->isAncestorOf(focused));
    };
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
        renderer.update();
        qttest::settle();
    };
    // Into the page as a person goes there: a click on its text.
    auto clickIntoPage = [&] {
        QWidget* surface = view->focusProxy() ? view->focusProxy() : view;
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, surface->height() - 20));
        return waitFor(inPage);
    };

    for (const bool backwards : {false, true}) {
        ASSERT_TRUE(clickIntoPage()) << "the page takes the focus";
        // Past the page's two links at most.
        for (int i = 0; i < 3 && inPage(); ++i) tab(renderer, view, nullptr, backwards);
        ASSERT_FALSE(inPage()) << (backwards ? "Shift+Tab" : "Tab") << " never left the page";
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && root->isAncestorOf(focused));
        EXPECT_TRUE(qobject_cast<QPushButton*>(focused)) << "the bar's Back: " << focused->metaObject()->className();
    }

    ASSERT_TRUE(clickIntoPage());
    press(Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; })) << "Escape goes back to Settings";
}

// Tab from the bar into the page goes through the page's links in their
// order, then on to the bar; Shift+Tab the other way. Before, the first Tab
// inside the page left it, so its links were out of the keys' reach.
TEST_F(QtWebViewAdapterTest, TabGoesThroughThePagesLinksBeforeLeavingIt) {
    ASSERT_TRUE(showPolicyOverSettings());
    QtRenderer& renderer = *policyRenderer;
    QWidget* root = renderer.widget();
    QWebEngineView* view = policyView;
    // The bar's back control, named by the screen it goes back to.
    auto* back = qttest::findShown<QPushButton>(root, "Settings");
    ASSERT_TRUE(back);
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        back->setFocus(Qt::OtherFocusReason);
        std::vector<std::string> met;
        for (int i = 0; i < 3; ++i) met.push_back(tab(renderer, view, back, backwards));
        const std::vector<std::string> links = backwards ? std::vector<std::string>{"blocked", "next", "Back"}
                                                         : std::vector<std::string>{"next", "blocked", "Back"};
        EXPECT_EQ(met, links);
    }
}

} // namespace qt_web_view_adapter_tests
