#include "HeardAnnouncements.hpp"
#include "QtRenderTestSupport.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtAnnouncer.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextFieldDelegate.hpp"
#include "Platform/UI/Window.hpp"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace qt_announcer_tests {

std::shared_ptr<ViewController> titled(const std::string& title) {
    auto screen = std::make_shared<ViewController>();
    screen->setTitle(title);
    return screen;
}

// Two tabs, Billing and Shop, each a navigation stack.
struct TabsWindow {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> billing = titled("Billing");
    std::shared_ptr<NavigationController> billingNav = NavigationController::make(billing);
    std::shared_ptr<NavigationController> shopNav = NavigationController::make(titled("Shop"));
    std::shared_ptr<TabBarController> tabs = std::make_shared<TabBarController>();

    TabsWindow() {
        billingNav->tabBarItem().title = "Billing";
        shopNav->tabBarItem().title = "Shop";
        tabs->setViewControllers({billingNav, shopNav});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
    }
};

class QtAnnouncerTest : public qttest::QtWindowTest {
protected:
    // Acts, lets the window show what changed; what a screen reader heard meanwhile.
    std::vector<std::string> step(QtRenderer& renderer, qttest::HeardAnnouncements& heard, const std::function<void()>& act) {
        act();
        loop->runUntilIdle();
        renderer.update();
        qttest::settle();
        renderer.update();
        // A screen that came in is told once the window has stood still.
        loop->advance(2.0);
        return heard.take();
    }
};

// Each screen that comes in is announced by its title, once: pushed, gone
// back to, a tab chosen. An alert says itself (its box takes the focus), and
// the screen it covered is not announced again once it goes.
TEST_F(QtAnnouncerTest, AScreenThatComesInIsAnnouncedByItsTitle) {
    TabsWindow shown;
    QtRenderer renderer(shown.window);
    renderer.widget()->show();
    qttest::HeardAnnouncements heard(renderer.widget());
    const auto step = [&](const std::function<void()>& act) { return QtAnnouncerTest::step(renderer, heard, act); };
    using Said = std::vector<std::string>;
    EXPECT_EQ(step([] {}), Said{"Billing"}) << "the first screen shown";
    EXPECT_EQ(step([] {}), Said{}) << "the same screen drawn again";
    EXPECT_EQ(step([&] { shown.billingNav->pushViewController(titled("Make a payment"), false); }), Said{"Make a payment"});
    EXPECT_EQ(step([&] { shown.billingNav->popViewController(false); }), Said{"Billing"});
    EXPECT_EQ(step([&] { shown.tabs->setSelectedIndex(1); }), Said{"Shop"});
    auto alert = AlertController::make("Sign out?", "You will need your password to sign in again.");
    alert->addAction(AlertAction::make("Cancel", AlertAction::Style::cancel, nullptr));
    EXPECT_EQ(step([&] { shown.shopNav->topViewController()->present(alert, false); }), Said{});
    EXPECT_EQ(step([&] { alert->dismiss(false); }), Said{}) << "back on the screen the alert covered";
    auto sheet = titled("Choose a store");
    sheet->setModalPresentationStyle(ViewController::ModalPresentationStyle::overCurrentContext);
    EXPECT_EQ(step([&] { shown.shopNav->topViewController()->present(sheet, false); }), Said{"Choose a store"});
}

// A screen that comes in is told by its title once the window has stood
// still: not while it is still being built (its widgets made, the focus placed
// again), when a screen reader that falls behind drops what it was told before
// the focus moved. A screen gone before it was told is not told.
TEST_F(QtAnnouncerTest, AScreensTitleIsToldOnceTheWindowStandsStill) {
    TabsWindow shown;
    QtRenderer renderer(shown.window);
    renderer.widget()->show();
    qttest::HeardAnnouncements heard(renderer.widget());
    using Said = std::vector<std::string>;
    EXPECT_EQ(step(renderer, heard, [] {}), Said{"Billing"});

    auto payment = titled("Make a payment");
    shown.billingNav->pushViewController(payment, false);
    loop->runUntilIdle();
    renderer.update();
    EXPECT_EQ(heard.take(), Said{}) << "told while the screen is still being built";
    // Its content comes a moment later: the window is not still yet.
    loop->advance(0.3);
    const auto made = renderer.stats().widgetsCreated;
    payment->view()->addSubview(std::make_shared<Label>());
    renderer.update();
    ASSERT_GT(renderer.stats().widgetsCreated, made) << "the content made widgets";
    loop->advance(0.3);
    EXPECT_EQ(heard.take(), Said{}) << "told before the window stood still";
    loop->advance(0.2);
    EXPECT_EQ(heard.take(), Said{"Make a payment"});

    shown.billingNav->pushViewController(titled("Payment details"), false);
    renderer.update();
    shown.billingNav->pushViewController(titled("Payment confirmation"), false);
    renderer.update();
    loop->advance(2.0);
    EXPECT_EQ(heard.take(), Said{"Payment confirmation"}) << "the screen gone at once is not told";

    // Two texts posted together are told a moment apart: a screen reader
    // reads the notification's text as it takes each telling up.
    AccessibilityNotice::postAnnouncement("Your payment was received.");
    AccessibilityNotice::postAnnouncement("Confirmation number 4");
    renderer.update();
    EXPECT_EQ(heard.take(), Said{"Your payment was received."});
    loop->advance(0.2);
    EXPECT_EQ(heard.take(), Said{}) << "told on top of the one before";
    loop->advance(0.2);
    EXPECT_EQ(heard.take(), Said{"Confirmation number 4"});
}

// What a screen posts to be said comes after the title of a screen that came
// in with it, in the order posted, without the focus moving; nothing is said
// while the window is not shown, and an empty text says nothing.
TEST_F(QtAnnouncerTest, WhatIsPostedIsSaidWhereTheFocusIs) {
    auto field = std::make_shared<TextField>();
    field->setPlaceholder("ZIP code");
    auto window = qttest::windowShowing(field, "Find a store");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    qttest::HeardAnnouncements heard(renderer.widget());
    AccessibilityNotice::postAnnouncement("Said to no one");
    loop->runUntilIdle();
    renderer.update();
    EXPECT_EQ(heard.take(), std::vector<std::string>{}) << "the window is not shown";
    root->show();
    qttest::settle();
    const auto step = [&](const std::function<void()>& act) { return QtAnnouncerTest::step(renderer, heard, act); };
    using Said = std::vector<std::string>;
    EXPECT_EQ(step([] { AccessibilityNotice::postAnnouncement("Enter a valid ZIP code."); }),
              (Said{"Find a store", "Enter a valid ZIP code."}));
    QWidget* focused = QApplication::focusWidget();
    EXPECT_EQ(step([] {
                  AccessibilityNotice::postAnnouncement("Agent: Hi, I am Dana.");
                  AccessibilityNotice::postAnnouncement("");
                  AccessibilityNotice::postAnnouncement("Agent: How can I help?");
              }),
              (Said{"Agent: Hi, I am Dana.", "Agent: How can I help?"}));
    EXPECT_EQ(QApplication::focusWidget(), focused) << "the focus stays where it was";
}

// A screen reader that falls behind reads a notification's text when it takes
// the telling up: each text told keeps a notification of its own (beside the
// window's notification, which says the last), still saying it once the next is told.
TEST_F(QtAnnouncerTest, EachTextToldKeepsWhatItSaid) {
    QWidget window;
    QtAnnouncer announcer(&window);
    announcer.announce("Payment confirmation");
    announcer.announce("Your payment was received.");
    std::vector<std::string> said;
    for (QObject* telling : announcer.notice()->children()) {
        auto* face = QAccessible::queryAccessibleInterface(telling);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->role(), QAccessible::Notification);
        EXPECT_EQ(face->parent() ? face->parent()->object() : nullptr, &window);
        said.push_back(face->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(said, (std::vector<std::string>{"Payment confirmation", "Your payment was received."}));
}

// Keeps the digits typed as an amount in dollars and cents: 5, 0, 0 is $5.00.
struct AmountForm final : TextFieldDelegate {
    void textFieldDidChange(TextField& field) override {
        std::string digits;
        for (char c : field.text()) {
            if (c >= '0' && c <= '9') digits += c;
        }
        if (digits.empty()) return field.setText("");
        const int cents = std::stoi(digits);
        char shown[32];
        std::snprintf(shown, sizeof shown, "$%d.%02d", cents / 100, cents % 100);
        field.setText(shown);
    }
};

// A screen reader echoes the keys: what the field made of them is said as
// well, each time it changes; a key the field refuses says nothing, and the
// text of a secret field is never said.
TEST_F(QtAnnouncerTest, WhatAFieldMakesOfTheKeysTypedIsSaid) {
    for (const bool secret : {false, true}) {
        SCOPED_TRACE(secret ? "a secret field" : "an amount");
        auto field = std::make_shared<TextField>();
        field->setPlaceholder("Amount");
        field->setSecureTextEntry(secret);
        auto form = std::make_shared<AmountForm>();
        field->setDelegate(form);
        auto window = qttest::windowShowing(field, "Make a payment");
        QtRenderer renderer(window);
        renderer.widget()->show();
        qttest::settle();
        renderer.update();
        qttest::HeardAnnouncements heard(renderer.widget());
        auto* edit = qttest::findShown<QLineEdit>(renderer.widget(), "Amount");
        ASSERT_TRUE(edit);
        edit->setFocus();
        qttest::settle();
        loop->runUntilIdle();
        renderer.update();
        loop->advance(2.0);
        heard.take();
        QTest::keyClicks(edit, "50x0");
        loop->runUntilIdle();
        renderer.update();
        // Told one at a time, a moment apart.
        loop->advance(2.0);
        EXPECT_EQ(field->text(), "$5.00");
        const std::vector<std::string> said = secret ? std::vector<std::string>{}
                                                     : std::vector<std::string>{"$0.05", "$0.50", "$5.00"};
        EXPECT_EQ(heard.take(), said);
    }
}

} // namespace qt_announcer_tests
