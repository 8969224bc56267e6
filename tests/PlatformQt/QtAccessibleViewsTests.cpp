#include "QtTestApplication.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/CheckBox.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Views/FloatRatingView.hpp"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace platform;

namespace qt_accessible_views_tests {

// The widgets a screen reader finds walking the window's accessible tree.
std::vector<QObject*> heard(QWidget* root) {
    std::vector<QObject*> found;
    std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(root)};
    while (!open.empty()) {
        auto* face = open.back();
        open.pop_back();
        if (!face) continue;
        found.push_back(face->object());
        for (int i = 0; i < face->childCount(); ++i) open.push_back(face->child(i));
    }
    return found;
}

// A billing screen with a card that answers a tap (its text in a label
// inside), a section heading and a control that is switched off.
class QtAccessibleViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        qtTestApplication();
        loop = TestRunLoop::install();
        screen->setTitle("Billing");
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::vertical);
        screen->view()->addSubview(stack);
        heading->setText("Your bill");
        heading->setAccessibilityTraits(AccessibilityTraits::header);
        stack->addArrangedSubview(heading);
        auto caption = std::make_shared<Label>();
        caption->setText("Autopay");
        card->addSubview(caption);
        card->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([this](GestureRecognizer&) { ++cardTaps; }));
        stack->addArrangedSubview(card);
        locked->setAccessibilityLabel("Paper bills");
        locked->setEnabled(false);
        locked->setUserInteractionEnabled(false);
        stack->addArrangedSubview(locked);
        nav = NavigationController::make(screen);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        renderer = std::make_unique<QtRenderer>(window);
        renderer->widget()->resize(390, 700);
        renderer->widget()->show();
        renderer->update();
    }
    void TearDown() override { renderer.reset(); }

    QAccessibleInterface* faceOf(const View& view) {
        QWidget* widget = renderer->widgetFor(view);
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }

    std::shared_ptr<TestRunLoop> loop;
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<Label> heading = std::make_shared<Label>();
    std::shared_ptr<View> card = std::make_shared<View>();
    std::shared_ptr<Control> locked = std::make_shared<Control>();
    std::unique_ptr<QtRenderer> renderer;
    int cardTaps = 0;
};

TEST_F(QtAccessibleViewsTest, ViewsAreSaidWithTheRoleNameAndStateOfWhatTheyDo) {
    const struct {
        const char* what;
        std::shared_ptr<View> view;
        QAccessible::Role role;
        QString name;
        bool disabled;
    } cases[] = {
        {"a card that answers a tap, named by its text", card, QAccessible::Button, "Autopay", false},
        {"a header", heading, QAccessible::Heading, "Your bill", false},
        {"a control switched off", locked, QAccessible::Button, "Paper bills", true},
    };
    for (const auto& c : cases) {
        auto* face = faceOf(*c.view);
        ASSERT_NE(face, nullptr) << c.what;
        EXPECT_EQ(face->role(), c.role) << c.what;
        EXPECT_EQ(face->text(QAccessible::Name), c.name) << c.what;
        EXPECT_EQ(face->state().disabled, c.disabled) << c.what;
    }
}

// A heading that shows no text (its content not there) is no heading: a screen
// reader announced an empty one. It is a heading again once it has its text.
TEST_F(QtAccessibleViewsTest, AHeadingWithoutTextIsNoHeading) {
    for (const std::string& text : {std::string(), std::string(" "), std::string("Your bill")}) {
        SCOPED_TRACE("'" + text + "'");
        heading->setText(text);
        renderer->update();
        auto* face = faceOf(*heading);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role() == QAccessible::Heading, !text.empty() && text != " ");
    }
}

TEST_F(QtAccessibleViewsTest, ACardThatOpensSaysWhetherItIsOpen) {
    const struct {
        std::uint32_t traits;
        bool expandable, expanded, collapsed;
    } cases[] = {
        {AccessibilityTraits::none, false, false, false},
        {AccessibilityTraits::expandable, true, false, true},
        {AccessibilityTraits::expandable | AccessibilityTraits::expanded, true, true, false},
    };
    for (const auto& c : cases) {
        card->setAccessibilityTraits(c.traits);
        renderer->update();
        auto* face = faceOf(*card);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Button) << c.traits;
        EXPECT_EQ(face->state().expandable, c.expandable) << c.traits;
        EXPECT_EQ(face->state().expanded, c.expanded) << c.traits;
        EXPECT_EQ(face->state().collapsed, c.collapsed) << c.traits;
    }
}

// A box a person ticks is a check box, said ticked or not; stars that only
// show a rating are read, not pressed; stars a person picks from act.
TEST_F(QtAccessibleViewsTest, CheckBoxesAndStarsAreSaidAsWhatTheyAre) {
    auto box = std::make_shared<CheckBox>();
    box->setAccessibilityLabel("Jordan's phone");
    auto shown = std::make_shared<veltroui::FloatRatingView>();
    shown->setAccessibilityLabel("Customer rating");
    shown->setRating(4.5);
    auto picked = std::make_shared<veltroui::FloatRatingView>();
    picked->setAccessibilityLabel("Rate the call");
    picked->setEditable(true);
    for (const auto& view : std::vector<std::shared_ptr<View>>{box, shown, picked}) screen->view()->addSubview(view);
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked);
        box->setSelected(ticked);
        renderer->update();
        auto* face = faceOf(*box);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::CheckBox);
        EXPECT_TRUE(face->state().checkable);
        EXPECT_EQ(face->state().checked, ticked);
        EXPECT_FALSE(face->state().selected) << "a tick is said as checked";
    }
    auto* stars = faceOf(*shown);
    ASSERT_NE(stars, nullptr);
    EXPECT_NE(stars->role(), QAccessible::Button);
    EXPECT_FALSE(stars->actionInterface() &&
                 stars->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    auto* choice = faceOf(*picked);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->role(), QAccessible::Button);
}

// A text that answers a tap as a whole is reached by Tab, and Space or
// Return on it is the tap; a text that does nothing is no stop.
TEST_F(QtAccessibleViewsTest, ATextThatAnswersATapIsReachedByTabAndTheKeysTapIt) {
    int taps = 0;
    auto more = std::make_shared<Label>();
    more->setText("Some features are not available for government accounts. More info");
    more->setUserInteractionEnabled(true);
    more->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++taps; }));
    screen->view()->addSubview(more);
    renderer->update();
    QWidget* label = renderer->widgetFor(*more);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(renderer->widgetFor(*heading)->focusPolicy(), Qt::NoFocus);
    for (const auto key : {Qt::Key_Space, Qt::Key_Return}) {
        label->setFocus(Qt::TabFocusReason);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        loop->runUntilIdle();
    }
    EXPECT_EQ(taps, 2);
}

TEST_F(QtAccessibleViewsTest, AScreenReadersPressTapsTheCard) {
    auto* face = faceOf(*card);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    loop->runUntilIdle();
    EXPECT_EQ(cardTaps, 1);
}

TEST_F(QtAccessibleViewsTest, TheWindowIsNamedAfterTheScreenOnTopAndHidesTheOneItCovers) {
    auto* window = QAccessible::queryAccessibleInterface(renderer->widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), "Billing");
    QObject* cardWidget = renderer->widgetFor(*card);
    ASSERT_NE(cardWidget, nullptr);
    const auto before = heard(renderer->widget());
    EXPECT_NE(std::find(before.begin(), before.end(), cardWidget), before.end());

    auto payment = std::make_shared<ViewController>();
    payment->setTitle("Payment");
    payment->setModalPresentationStyle(ViewController::ModalPresentationStyle::fullScreen);
    screen->present(payment, false);
    loop->runUntilIdle();
    renderer->update();
    EXPECT_EQ(window->text(QAccessible::Name), "Payment");
    const auto now = heard(renderer->widget());
    ASSERT_NE(renderer->widgetFor(*card), nullptr) << "the covered screen is still drawn";
    EXPECT_EQ(std::find(now.begin(), now.end(), renderer->widgetFor(*card)), now.end()) << "the covered card is heard";
}

// A soft hyphen (where a long word may break) is drawn at most, never said:
// a label, a card said by its label and a button read the whole word.
TEST_F(QtAccessibleViewsTest, SoftHyphensAreNotSaid) {
    const std::string privacy = "Pri\u00ADvacy Pol\u00ADicy";
    heading->setText(privacy);
    auto caption = std::dynamic_pointer_cast<Label>(card->subviews().front());
    ASSERT_TRUE(caption);
    caption->setText(privacy);
    locked->setAccessibilityLabel(privacy);
    loop->runUntilIdle();
    renderer->update();
    for (const View* view : {static_cast<const View*>(heading.get()), static_cast<const View*>(card.get()),
                             static_cast<const View*>(locked.get())}) {
        auto* face = faceOf(*view);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->text(QAccessible::Name), "Privacy Policy");
    }
}

// The tab bar's buttons are tabs, the current one selected, and the state
// follows the tab chosen.
TEST_F(QtAccessibleViewsTest, TheTabsSayWhichOneIsCurrent) {
    auto shop = std::make_shared<ViewController>();
    shop->setTitle("Shop");
    auto shopNav = NavigationController::make(shop);
    nav->tabBarItem().title = "Billing";
    shopNav->tabBarItem().title = "Shop";
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({nav, shopNav});
    window->setRootViewController(tabs);
    const auto selectedTabs = [&] {
        loop->runUntilIdle();
        renderer->update();
        std::vector<std::string> selected;
        for (auto* b : renderer->widget()->findChildren<QPushButton*>()) {
            if (b->text() != "Billing" && b->text() != "Shop") continue;
            auto* face = QAccessible::queryAccessibleInterface(b);
            EXPECT_EQ(face->role(), QAccessible::PageTab) << b->text().toStdString();
            EXPECT_TRUE(face->state().selectable);
            if (face->state().selected) selected.push_back(face->text(QAccessible::Name).toStdString());
        }
        return selected;
    };
    EXPECT_EQ(selectedTabs(), std::vector<std::string>{"Billing"});
    tabs->setSelectedIndex(1);
    EXPECT_EQ(selectedTabs(), std::vector<std::string>{"Shop"});
}

} // namespace qt_accessible_views_tests
