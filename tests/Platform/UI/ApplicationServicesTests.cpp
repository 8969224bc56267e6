/*
 * Exercises the services an application leans on around its screens: opening links, mail and
 * review requests, making screens and views by name, and the notifications sent for the keyboard
 * and the application's state. Much of this is static state, so the fixture resets it around the
 * tests. What is sent at once is checked straight after the call, and what waits for the main
 * queue is checked after the test's run loop has been run.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Keyboard.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MailComposer.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "Platform/UI/StoreReview.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/ViewController.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace application_services_tests {
// The application is reset before a test, while scenes, nibs, mail and review state are cleared
// after it, so a test that registers names need not undo it.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = TestRunLoop::install();
        Application::resetShared();
    }
    void TearDown() override {
        Storyboard::unregisterAll();
        Nib::unregisterAll();
        MailComposer::reset();
        StoreReview::reset();
    }
    // Tests run queued main-queue work through this loop by hand, which lets them check the state
    // before and after that work.
    std::shared_ptr<TestRunLoop> loop;
};

// Its text changes only through awakeFromNib, so reading "awake" back proves that the hook ran
// when the nib was instantiated.
class AwakeLabel : public Label {
public:
    void awakeFromNib() override { setText("awake"); }
};

// Does for a cell what the label above does for a plain view, to show that a table's dequeue also
// goes through the nib hook.
class NibCell : public TableViewCell {
public:
    void awakeFromNib() override { textLabel()->setText("from nib"); }
};
TEST_F(ServicesTest, LinksAreRecordedAndOwnSchemesNeverLeaveTheApplication) {
    auto app = Application::shared();
    std::vector<std::string> browser, own;
    app->setExternalURLHandler([&](const std::string& url) { browser.push_back(url); });
    app->addOwnScheme("MyVeltro");
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.test/bill", true}, {"tel:5551234", true},   {"mailto:care@example.test", true},
        {"myveltro://billing", false},       {"javascript:alert(1)", false}, {"no scheme at all", false},
        {Application::kOpenSettingsURLString, true}};
    // The addresses all differ, so the last one in browser equals url only if this very call
    // passed it on.
    for (const auto& [url, external] : cases) {
        app->open(url);
        EXPECT_EQ(!browser.empty() && browser.back() == url, external) << url;
    }
    // Links that were refused or kept inside the application are recorded too, so all seven count.
    EXPECT_EQ(app->openedURLs().size(), cases.size());
    EXPECT_FALSE(app->canOpenURL("javascript:alert(1)"));
    EXPECT_TRUE(app->canOpenURL("myveltro://billing"));
    app->setOwnURLHandler([&](const std::string& url) { own.push_back(url); });
    // The own scheme was added as "MyVeltro" and is matched here in lower case. With a handler
    // set, open now returns true.
    EXPECT_TRUE(app->open("myveltro://usage"));
    EXPECT_EQ(own, (std::vector<std::string>{"myveltro://usage"}));
    // Still the three outside links and the settings address from the loop, as the own link went
    // to its own handler.
    EXPECT_EQ(browser.size(), 4u);

    // Mail is refused until sending is switched on, so the same message fails first and then
    // succeeds.
    EXPECT_FALSE(MailComposer::compose({{"a@b.test"}, "Hi", "Body"}));
    MailComposer::setCanSendMail(true);
    EXPECT_TRUE(MailComposer::compose({{"a@b.test"}, "Hi", "Body"}));
    StoreReview::requestReview();
    EXPECT_EQ(StoreReview::requestCount(), 1);
}

TEST_F(ServicesTest, StoryboardsAndNibsMakeByNameAndMissingNamesGiveNothing) {
    Storyboard::registerScene("Billing", "Landing", [] {
        auto c = std::make_shared<ViewController>();
        c->setTitle("Landing");
        return c;
    });
    Storyboard::registerScene("Billing", "History", [] {
        auto c = std::make_shared<ViewController>();
        c->setTitle("History");
        return c;
    });
    auto board = Storyboard::named("Billing");
    ASSERT_TRUE(board);
    // No scene is marked as the initial one, and Landing, registered first, is what comes back.
    EXPECT_EQ(board->instantiateInitialViewController()->title(), "Landing");
    EXPECT_EQ(board->instantiateViewController("History")->title(), "History");
    EXPECT_EQ(board->instantiateViewController("Nope"), nullptr);
    EXPECT_EQ(Storyboard::named("Missing"), nullptr);

    Nib::registerNib("AwakeLabel", [] { return std::vector<std::shared_ptr<View>>{std::make_shared<AwakeLabel>()}; });
    EXPECT_EQ(std::static_pointer_cast<Label>(Nib::firstView("AwakeLabel"))->text(), "awake");
    EXPECT_TRUE(Nib::instantiate("Missing").empty());

    Nib::registerNib("NibCell", [] { return std::vector<std::shared_ptr<View>>{std::make_shared<NibCell>()}; });
    TableView table;
    table.registerNib("NibCell", "cell");
    // The table has no cell to reuse yet, so this one is made from the nib and given the
    // identifier it was registered under.
    auto cell = table.dequeueReusableCell("cell");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->textLabel()->text(), "from nib");
    EXPECT_EQ(cell->reuseIdentifier(), "cell");
}

TEST_F(ServicesTest, KeyboardStateAndAnimationCompletionFollowTheMainQueue) {
    std::vector<std::string> seen;
    auto center = NotificationCenter::defaultCenter();
    auto token = center->addObserver("", [&](const Notification& n) {
        // rfind with position 0 matches only at the start of the name, which makes this a prefix
        // test.
        if (n.name.rfind("Keyboard", 0) == 0) seen.push_back(n.name);
    });
    Keyboard::simulateShow(300);
    EXPECT_TRUE(Keyboard::isShown());
    Keyboard::simulateHide();
    center->removeObserver(token);
    EXPECT_EQ(seen, (std::vector<std::string>{Keyboard::kWillShowNotification, Keyboard::kDidShowNotification,
                                              Keyboard::kWillHideNotification, Keyboard::kDidHideNotification}));

    auto label = std::make_shared<Label>();
    bool finished = false;
    View::animate(0.3, [&] { label->setAlpha(0); }, [&](bool done) { finished = done; });
    EXPECT_EQ(label->alpha(), 0) << "changes apply at once";
    // The completion is queued even though the change itself is made at once, so it cannot have
    // run before the loop does.
    EXPECT_FALSE(finished);
    loop->runUntilIdle();
    EXPECT_TRUE(finished);

    auto app = Application::shared();
    std::vector<std::string> states;
    auto stateToken = center->addObserver("", [&](const Notification& n) {
        if (n.name.rfind("Application", 0) == 0) states.push_back(n.name);
    });
    // Each change of state sends two notifications in order: leaving gives resign then background,
    // and returning gives foreground then active.
    app->setState(Application::State::background);
    app->setState(Application::State::active);
    center->removeObserver(stateToken);
    EXPECT_EQ(states, (std::vector<std::string>{Application::kWillResignActiveNotification,
                                                Application::kDidEnterBackgroundNotification,
                                                Application::kWillEnterForegroundNotification,
                                                Application::kDidBecomeActiveNotification}));
}

} // namespace application_services_tests
