#include "QtRenderTestSupport.hpp"

#include "CorvanaApp/Veltro/App/AppIndex/AppSearchIndex.hpp"
#include "CorvanaApp/Veltro/App/AppIndex/AppSearchViewController.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/SearchableIndex.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NotificationBannerView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
#include "Platform/UI/Window.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace notification_render_tests {

class BannerDelegate : public UserNotificationCenterDelegate {
public:
    void willPresent(UserNotificationCenter&, const NotificationRequest&,
                     std::function<void(std::uint32_t)> completion) override {
        completion(kNotificationAlert);
    }
    void didReceive(UserNotificationCenter&, const NotificationRequest& request,
                    std::function<void()> completion) override {
        opened.push_back(request.identifier);
        completion();
    }
    std::vector<std::string> opened;
};

class NotificationRenderTest : public qttest::QtWindowTest {
protected:
    // Draws the window at its size and shows it.
    std::unique_ptr<QtRenderer> draw(const std::shared_ptr<Window>& window) {
        auto renderer = std::make_unique<QtRenderer>(window);
        renderer->widget()->resize(static_cast<int>(window->frame().width), static_cast<int>(window->frame().height));
        renderer->widget()->show();
        loop->runUntilIdle();
        renderer->update();
        qttest::settle();
        return renderer;
    }
    // The views one under another in a window of that title, drawn.
    std::unique_ptr<QtRenderer> drawColumn(std::vector<std::shared_ptr<View>> views, const std::string& title) {
        auto content = std::make_shared<StackView>(std::move(views));
        content->setAxis(StackView::Axis::vertical);
        window = qttest::windowShowing(content, title);
        return draw(window);
    }
    // The notice arrives while the window is open; the delegate shows it as a banner.
    std::shared_ptr<BannerDelegate> arrives(QtRenderer& renderer, NotificationRequest notice) {
        center = std::make_shared<FakeUserNotificationCenter>();
        auto delegate = std::make_shared<BannerDelegate>();
        center->setDelegate(delegate);
        center->receiveRemoteNotification(std::move(notice));
        renderer.update();
        qttest::settle();
        return delegate;
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<FakeUserNotificationCenter> center;
};

// A notice that arrives while the window is open hangs as a banner over the
// top of the screen, which stays in sight; "Open" opens it and the banner goes.
TEST_F(NotificationRenderTest, ABannerShowsTheNoticeOverTheTopOfTheScreen) {
    Application::resetShared();
    auto balance = std::make_shared<Label>();
    balance->setText("Amount due $42.50");
    auto pay = std::make_shared<Button>();
    pay->setTitle("Pay now");
    int payments = 0;
    pay->addAction(ControlEvent::touchUpInside, [&payments] { ++payments; });
    auto spacer = std::make_shared<View>();
    spacer->setFixedHeight(300);
    auto renderer = drawColumn({balance, spacer, pay}, "Billing");
    QWidget* root = renderer->widget();

    auto delegate =
        arrives(*renderer, {"PUSH-1", {"Your bill is ready", "", "Your May bill of $42.50 is ready to view.", "{}"}, 0, false});

    EXPECT_TRUE(qttest::showsLabel(root, "Your bill is ready"));
    EXPECT_TRUE(qttest::showsLabel(root, "Your May bill of $42.50 is ready to view."));
    auto* open = qttest::findShown<QPushButton>(root, "Open");
    ASSERT_TRUE(open);
    EXPECT_LT(qttest::placeIn(open, root).y(), 350) << "the banner hangs from the top";
    EXPECT_TRUE(qttest::showsLabel(root, "Amount due $42.50")) << "the screen stays in sight";
    EXPECT_GT(qttest::saveGrab(root, "notification-banner"), 0u);
    // The screen around the banner still takes clicks.
    auto* payButton = qttest::findShown<QPushButton>(root, "Pay now");
    ASSERT_TRUE(payButton);
    const QPoint payCentre = qttest::placeIn(payButton, root) + payButton->rect().center();
    QWidget* under = root->childAt(payCentre);
    EXPECT_TRUE(under == payButton || payButton->isAncestorOf(under));
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(root, payCentre));
    EXPECT_EQ(payments, 1);

    ASSERT_TRUE(UIDriver::tapText(window, "Open"));
    renderer->update();
    qttest::settle();
    EXPECT_EQ(delegate->opened, std::vector<std::string>{"PUSH-1"});
    EXPECT_FALSE(qttest::showsLabel(root, "Your bill is ready"));
}

// The banner lies over the top of the screen, over a field a person was
// reaching for: only its "Open" takes a click, one on its words reaches the
// field below, which takes the keys; "Open" is no wider than its word.
TEST_F(NotificationRenderTest, AClickOnTheBannerBesideItsOpenReachesTheScreenBelow) {
    Application::resetShared();
    auto spacer = std::make_shared<View>();
    spacer->setFixedHeight(40);
    auto field = std::make_shared<TextView>();
    field->setFixedHeight(60);
    auto rest = std::make_shared<View>();
    rest->setFixedHeight(300);
    auto renderer = drawColumn({spacer, field, rest}, "Chat");
    QWidget* root = renderer->widget();

    auto delegate = arrives(
        *renderer, {"SURVEY", {"How did we do?", "", "Tell us about your chat, it takes a minute.", "{}"}, 0, false});
    auto* open = qttest::findShown<QPushButton>(root, "Open");
    auto* words = qttest::findShown<QLabel>(root, "Tell us about your chat, it takes a minute.");
    QWidget* edit = renderer->widgetFor(*field);
    ASSERT_TRUE(open && words && edit);
    EXPECT_LT(open->width(), root->width() / 3) << "Open takes no more than its word needs";
    // Where the banner's words lie over the field.
    const QRect fieldRect(qttest::placeIn(edit, root), edit->size());
    const QRect wordsRect(qttest::placeIn(words, root), words->size());
    const QRect over = fieldRect & wordsRect;
    ASSERT_FALSE(over.isEmpty()) << "the banner lies over the field";
    QWidget* under = root->childAt(over.center());
    ASSERT_TRUE(under);
    EXPECT_TRUE(under == edit || edit->isAncestorOf(under)) << "the click goes to the field";
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(root, over.center()));
    qttest::settle();
    QTest::keyClicks(QApplication::focusWidget(), "Alex");
    EXPECT_EQ(field->text(), "Alex") << "the field took the click and the keys";
    EXPECT_TRUE(delegate->opened.empty()) << "the notice is not opened";

    // A click on "Open", delivered to whatever the window finds under it, opens the notice.
    const QPoint openCentre = qttest::placeIn(open, root) + open->rect().center();
    QWidget* onOpen = root->childAt(openCentre);
    if (!onOpen) onOpen = root;
    QTest::mouseClick(onOpen, Qt::LeftButton, {}, onOpen->mapFrom(root, openCentre));
    renderer->update();
    qttest::settle();
    EXPECT_EQ(delegate->opened, std::vector<std::string>{"SURVEY"});
}

// A banner that comes and goes while a person types leaves the keys in the
// field they were typing in.
TEST_F(NotificationRenderTest, TheFocusedFieldKeepsTheKeysWhileABannerComesAndGoes) {
    Application::resetShared();
    auto field = std::make_shared<TextView>();
    field->setFixedHeight(60);
    auto send = std::make_shared<Button>();
    send->setTitle("Send");
    auto renderer = drawColumn({field, send}, "Chat");
    QWidget* root = renderer->widget();
    QWidget* edit = renderer->widgetFor(*field);
    ASSERT_TRUE(edit);
    edit->activateWindow();
    edit->setFocus();
    qttest::settle();
    QTest::keyClicks(QApplication::focusWidget(), "ab");

    arrives(*renderer, {"PUSH-1", {"How did we do?", "", "Tell us about your chat.", "{}"}, 0, false});
    ASSERT_TRUE(qttest::findShown<QPushButton>(root, "Open"));
    QTest::keyClicks(QApplication::focusWidget(), " cd");
    EXPECT_EQ(field->text(), "ab cd") << "while the banner shows";

    loop->advance(UserNotificationCenter::kBannerSeconds + 1);
    renderer->update();
    qttest::settle();
    ASSERT_FALSE(qttest::findShown<QPushButton>(root, "Open"));
    QTest::keyClicks(QApplication::focusWidget(), " ef");
    EXPECT_EQ(field->text(), "ab cd ef") << "after the banner went";
}

// The application's search list: the six pages of the search index with their
// titles and descriptions under a search field.
TEST_F(NotificationRenderTest, TheSearchListShowsTheSixPages) {
    Application::resetShared();
    auto index = std::make_shared<SearchableIndex>();
    SearchableIndex::setDefaultIndex(index);
    veltro::AppSearchIndex().startIndex();
    loop->runUntilIdle();
    ASSERT_EQ(index->items().size(), 6u);

    auto window = std::make_shared<Window>(Rect{0, 0, 390, 844});
    window->setRootViewController(NavigationController::make(std::make_shared<veltro::AppSearchViewController>()));
    window->makeKeyAndVisible();
    auto renderer = draw(window);
    QWidget* root = renderer->widget();

    for (const auto& item : index->items()) {
        EXPECT_TRUE(qttest::findShown<QPushButton>(root, QString::fromStdString(item.title))) << item.title;
        EXPECT_TRUE(qttest::showsLabel(root, QString::fromStdString(item.contentDescription))) << item.title;
    }
    EXPECT_TRUE(root->findChild<QLineEdit*>());
    EXPECT_GT(qttest::saveGrab(root, "app-search"), 0u);
    SearchableIndex::setDefaultIndex(nullptr);
}

} // namespace notification_render_tests
