#include "QtRenderTestSupport.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace platform;

namespace qt_alert_panel_tests {

constexpr const char* kMessage =
    "Your card was declined by the bank. Check the card number, the expiry date and the security code, "
    "or pay with another card. Nothing was charged, and your order is kept for thirty minutes.";

struct AlertScreen {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::vector<std::string> answers;

    AlertScreen() {
        screen->setTitle("Checkout");
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }

    // Presents the alert over the screen and shows the window; the alert's box.
    QWidget* show(const std::shared_ptr<AlertController>& alert, TestRunLoop& loop) {
        screen->present(alert, false);
        loop.runUntilIdle();
        renderer = std::make_unique<QtRenderer>(window);
        renderer->widget()->show();
        qttest::settle();
        return renderer->widget()->findChild<QWidget*>("alert");
    }
    std::unique_ptr<QtRenderer> renderer;

    std::shared_ptr<AlertController> present() {
        auto alert = AlertController::make("Payment failed", kMessage);
        auto retry = AlertAction::make("Try again", AlertAction::Style::standard,
                                       [this](AlertAction&) { answers.push_back("Try again"); });
        alert->addAction(AlertAction::make("Cancel", AlertAction::Style::cancel,
                                           [this](AlertAction&) { answers.push_back("Cancel"); }));
        alert->addAction(retry);
        alert->setPreferredAction(retry);
        screen->present(alert, false);
        return alert;
    }
};

using QtAlertPanelTest = qttest::QtWindowTest;

QLabel* labelShowing(QWidget* root, const QString& text) {
    for (auto* l : root->findChildren<QLabel*>()) {
        if (l->text() == text && l->isVisibleTo(root)) return l;
    }
    return nullptr;
}


// The message takes the height it needs at the box's width: no line hides behind the buttons.
TEST_F(QtAlertPanelTest, ALongMessageIsNotCutOffBehindTheButtons) {
    AlertScreen fixture;
    fixture.present();
    loop->runUntilIdle();
    QtRenderer renderer(fixture.window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();
    auto* message = labelShowing(root, kMessage);
    auto* button = qttest::findShown<QPushButton>(root, "Try again");
    ASSERT_TRUE(message);
    ASSERT_TRUE(button);
    EXPECT_GE(message->height(), message->heightForWidth(message->width())) << "the whole message fits";
    const int messageBottom = message->mapTo(root, QPoint(0, message->height())).y();
    EXPECT_LE(messageBottom, button->mapTo(root, QPoint(0, 0)).y()) << "the buttons sit below the message";
    EXPECT_LE(button->mapTo(root, QPoint(0, button->height())).y(), root->height());
    EXPECT_GT(qttest::saveGrab(root, "alert-long-message"), 1000u);

    // Narrower window, same promise.
    root->resize(320, 700);
    qttest::settle();
    EXPECT_GE(message->height(), message->heightForWidth(message->width()));
    EXPECT_LE(message->mapTo(root, QPoint(0, message->height())).y(), button->mapTo(root, QPoint(0, 0)).y());
}

// Return answers with the preferred action, Escape with the cancel action.
TEST_F(QtAlertPanelTest, ReturnAndEscapeAnswerTheAlert) {
    AlertScreen fixture;
    QtRenderer renderer(fixture.window);
    QWidget* root = renderer.widget();
    root->show();
    for (const auto& [key, answer] : {std::pair{Qt::Key_Escape, "Cancel"}, std::pair{Qt::Key_Return, "Try again"}}) {
        fixture.answers.clear();
        fixture.present();
        loop->runUntilIdle();
        renderer.update();
        qttest::settle();
        auto* box = root->findChild<QWidget*>("alert");
        ASSERT_TRUE(box);
        QTest::keyClick(box, key);
        loop->runUntilIdle();
        EXPECT_EQ(fixture.answers, std::vector<std::string>{answer});
        EXPECT_FALSE(fixture.screen->presentedViewController()) << answer;
        renderer.update();
    }
}

// Return answers the alert without a preferred action too: with its last
// action that is not Cancel, whichever order the actions came in; a focused
// button of the alert takes Return itself. An alert of one answer (its OK, of
// either style) closes by Return and by Escape alike.
TEST_F(QtAlertPanelTest, ReturnAnswersAnAlertWithoutAPreferredAction) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, AlertAction::Style>> actions;
        const char* focused;  // the button with the focus, if any
        const char* answer;
        Qt::Key key = Qt::Key_Return;
    };
    using Style = AlertAction::Style;
    for (const auto& c : {Case{"cancel first", {{"Not now", Style::cancel}, {"Remove", Style::destructive}}, nullptr, "Remove"},
                          Case{"cancel last", {{"Keep", Style::standard}, {"Close", Style::cancel}}, nullptr, "Keep"},
                          Case{"two answers", {{"Call", Style::standard}, {"Chat", Style::standard}}, nullptr, "Chat"},
                          Case{"a focused button", {{"Call", Style::standard}, {"Chat", Style::standard}}, "Call", "Call"},
                          Case{"one OK of cancel style, Return", {{"OK", Style::cancel}}, nullptr, "OK"},
                          Case{"one OK, Escape", {{"OK", Style::standard}}, nullptr, "OK", Qt::Key_Escape}}) {
        SCOPED_TRACE(c.name);
        AlertScreen fixture;
        auto alert = AlertController::make("Reach us", "Which way?");
        for (const auto& [title, style] : c.actions) {
            alert->addAction(AlertAction::make(title, style, [&fixture, title = std::string(title)](AlertAction&) {
                fixture.answers.push_back(title);
            }));
        }
        fixture.screen->present(alert, false);
        loop->runUntilIdle();
        QtRenderer renderer(fixture.window);
        QWidget* root = renderer.widget();
        root->show();
        qttest::settle();
        QWidget* target = root->findChild<QWidget*>("alert");
        if (c.focused) target = qttest::findShown<QPushButton>(root, c.focused);
        ASSERT_TRUE(target);
        target->setFocus();
        QTest::keyClick(target, c.key);
        loop->runUntilIdle();
        EXPECT_EQ(fixture.answers, std::vector<std::string>{c.answer});
        EXPECT_FALSE(fixture.screen->presentedViewController());
    }
}

// Return takes the preferred action wherever it stands, also before another
// action that is not Cancel.
TEST_F(QtAlertPanelTest, ReturnTakesThePreferredActionListedFirst) {
    AlertScreen fixture;
    auto alert = AlertController::make("Pay your bill", "Pay $84.20 now with the card ending 4242?");
    auto pay = AlertAction::make("Pay now", AlertAction::Style::standard,
                                 [&fixture](AlertAction&) { fixture.answers.push_back("Pay now"); });
    alert->addAction(pay);
    alert->addAction(AlertAction::make("Choose another card", AlertAction::Style::standard,
                                       [&fixture](AlertAction&) { fixture.answers.push_back("Choose another card"); }));
    alert->addAction(AlertAction::make("Cancel", AlertAction::Style::cancel,
                                       [&fixture](AlertAction&) { fixture.answers.push_back("Cancel"); }));
    alert->setPreferredAction(pay);
    auto* box = fixture.show(alert, *loop);
    ASSERT_TRUE(box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    loop->runUntilIdle();
    EXPECT_EQ(fixture.answers, std::vector<std::string>{"Pay now"});
    EXPECT_FALSE(fixture.screen->presentedViewController());
}

// The focus comes to the box when an alert shows: a screen reader hears an
// alert (an action sheet: a dialog) by its title, with its message.
TEST_F(QtAlertPanelTest, TheBoxIsReadAsAnAlertByItsTitleAndMessage) {
    struct Case {
        AlertController::Style style;
        QAccessible::Role role;
    };
    for (const auto& c : {Case{AlertController::Style::alert, QAccessible::AlertMessage},
                          Case{AlertController::Style::actionSheet, QAccessible::Dialog}}) {
        SCOPED_TRACE(static_cast<int>(c.role));
        AlertScreen fixture;
        auto alert = AlertController::make("Payment failed", kMessage, c.style);
        alert->addAction(AlertAction::make("OK", AlertAction::Style::cancel, nullptr));
        auto* box = fixture.show(alert, *loop);
        ASSERT_TRUE(box);
        EXPECT_EQ(QApplication::focusWidget(), box);
        auto* said = QAccessible::queryAccessibleInterface(box);
        ASSERT_TRUE(said);
        EXPECT_EQ(said->role(), c.role);
        EXPECT_EQ(said->text(QAccessible::Name), "Payment failed");
        // The message is said once: as a label inside the box or as its description.
        int told = said->text(QAccessible::Description) == kMessage ? 1 : 0;
        for (int i = 0; i < said->childCount(); ++i) {
            auto* inside = said->child(i);
            if (inside->role() == QAccessible::StaticText && inside->text(QAccessible::Name) == kMessage) ++told;
        }
        EXPECT_EQ(told, 1);
    }
}

// An alert without a title is named by its message (said once: a screen
// reader leaves out a label of its name's words); one whose message is drawn
// as a document with a heading line is named by that line, the rest its description.
TEST_F(QtAlertPanelTest, AnAlertWithoutATitleIsNamedByItsMessage) {
    struct Case {
        std::optional<std::string> message;
        std::optional<std::string> styled;  // a message drawn as a document
        QString name;
        QString description;
    };
    for (const auto& c : {Case{"The card was declined.", std::nullopt, "The card was declined.", ""},
                          Case{std::nullopt, "About your report\nReports are kept for 30 days.", "About your report",
                               "Reports are kept for 30 days."}}) {
        SCOPED_TRACE(c.name.toStdString());
        AlertScreen fixture;
        auto alert = AlertController::make(std::nullopt, c.message);
        if (c.styled) alert->setAttributedMessage(platform::AttributedString(*c.styled));
        alert->addAction(AlertAction::make("OK", AlertAction::Style::cancel, nullptr));
        auto* box = fixture.show(alert, *loop);
        ASSERT_TRUE(box);
        auto* said = QAccessible::queryAccessibleInterface(box);
        ASSERT_TRUE(said);
        EXPECT_EQ(said->text(QAccessible::Name), c.name);
        EXPECT_EQ(said->text(QAccessible::Description), c.description);
    }
}

} // namespace qt_alert_panel_tests
