#include "QtRenderTestSupport.hpp"

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "Platform/Qt/QtBoxPainter.hpp"
#include "Platform/Qt/QtKeyboardFocus.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace action_sheet_render_tests {

using ActionSheetRenderTest = qttest::QtWindowTest;

// The screen the sheets are raised over: Billing with its balance, in a
// navigation, in a window in sight.
struct BillingScreen {
    std::shared_ptr<ViewController> below = std::make_shared<ViewController>();
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    BillingScreen() {
        below->setTitle("Billing");
        auto balance = std::make_shared<Label>();
        balance->setText("Amount due $42.50");
        below->view()->addSubview(balance);
        window->setRootViewController(NavigationController::make(below));
        window->makeKeyAndVisible();
    }
};

// The drawn background with rounded corners around a shown widget; none when
// nothing around it is rounded.
QWidget* roundedBoxAround(QWidget* w, const QWidget* root) {
    for (; w && w != root; w = w->parentWidget()) {
        if (QtBoxPainter::boxOf(w).radius > 0) return w;
    }
    return nullptr;
}

// The application's action sheet in the window: a title, a custom row and two
// text rows over the screen below, and the cancel button; a chosen row closes
// the sheet and its action runs after it is gone. The grab is left in the build folder.
TEST_F(ActionSheetRenderTest, TheSheetShowsItsTitleRowsAndCancelButtonOverTheScreen) {
    BillingScreen billing;
    auto& below = billing.below;
    auto& window = billing.window;
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    qttest::settle();

    auto sheet = veltro::ActionController::make(std::string("Pay your bill"), std::string("Cancel"));
    auto note = std::make_shared<Label>();
    note->setText("Payments made today post tomorrow");
    note->setFrame({0, 0, 300, 44});
    sheet->addCustomViewAction(note);
    std::string ran;
    bool sheetUpWhenRun = true;
    sheet->addActionWithTitle("Pay now", true, [&] {
        ran = "pay now";
        sheetUpWhenRun = below->presentedViewController() != nullptr;
    });
    sheet->addActionWithTitle("Pay later", false);
    sheet->showInViewController(below);
    loop->advance(1.0);
    renderer.update();
    qttest::settle();

    QWidget* panel = root->findChild<QWidget*>("sheet");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisibleTo(root));
    for (const char* text : {"Pay your bill", "Payments made today post tomorrow", "Pay now", "Pay later"}) {
        EXPECT_TRUE(qttest::showsLabel(panel, text)) << text;
    }
    EXPECT_TRUE(qttest::findShown<QPushButton>(panel, "Cancel"));
    EXPECT_TRUE(qttest::showsLabel(root, "Amount due $42.50")) << "the screen below stays in sight";
    EXPECT_GT(qttest::saveGrab(root, "action-sheet"), 0u);
    // A row's own content reads on the sheet's dark rows.
    auto* noteLabel = qttest::findShown<QLabel>(panel, "Payments made today post tomorrow");
    ASSERT_TRUE(noteLabel);
    EXPECT_GE(qttest::textContrast(root, noteLabel), 4.5);
    // The text rows read as one rounded block under the custom row: the first
    // rounds its top corners, the last its bottom ones; the sheet shows
    // outside the arcs, the row's own grey fills its square corners.
    const QImage shown = qttest::pixels(root);
    struct RoundedRow {
        const char* text;
        bool roundAbove;
    };
    for (const RoundedRow row : {RoundedRow{"Pay now", true}, RoundedRow{"Pay later", false}}) {
        SCOPED_TRACE(row.text);
        QWidget* background = roundedBoxAround(qttest::findShown<QLabel>(panel, row.text), root);
        ASSERT_TRUE(background);
        const QPoint at = qttest::placeIn(background, root);
        const QColor fill = shown.pixelColor(at + QPoint(3, background->height() / 2));
        const int right = background->width() - 2, bottom = background->height() - 2;
        const auto cut = [&](QPoint corner) { return !qttest::alike(shown.pixelColor(at + corner), fill, 10); };
        EXPECT_EQ(cut({1, 1}), row.roundAbove) << "top left";
        EXPECT_EQ(cut({right, 1}), row.roundAbove) << "top right";
        EXPECT_EQ(cut({1, bottom}), !row.roundAbove) << "bottom left";
        EXPECT_EQ(cut({right, bottom}), !row.roundAbove) << "bottom right";
    }

    EXPECT_FALSE(UIDriver::tapText(window, "Pay later")) << "a disabled row";
    ASSERT_TRUE(UIDriver::tapText(window, "Pay now"));
    EXPECT_TRUE(ran.empty());
    loop->advance(1.0);
    renderer.update();
    qttest::settle();
    EXPECT_EQ(ran, "pay now");
    EXPECT_FALSE(sheetUpWhenRun);
    EXPECT_FALSE(qttest::showsLabel(root, "Pay your bill"));
    EXPECT_TRUE(qttest::showsLabel(root, "Amount due $42.50"));
}

// What a screen reader says of a widget: its name.
std::string nameOf(QWidget* w) {
    auto* face = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return face ? face->text(QAccessible::Name).toStdString() : std::string();
}

// The name of the dialog around a widget, as a screen reader tells it when
// the focus comes into it; none when no dialog holds the widget.
std::optional<std::string> dialogAround(QWidget* w) {
    for (auto* face = w ? QAccessible::queryAccessibleInterface(w) : nullptr; face; face = face->parent()) {
        if (face->role() == QAccessible::Dialog) return face->text(QAccessible::Name).toStdString();
    }
    return std::nullopt;
}

// A sheet or a picker that rises over the screen, once in, has the focus on
// its first control a person sees, one with room of its own (a picker's: its
// first wheel, what it is there for, not its toolbar's Cancel): not the shade
// around it, named by what a tap there does ("Close", "Cancel") but laid out
// without height, a stop a person can neither see nor reach by Tab. The
// dialog the focus comes into is said by its name first (a picker's: what it picks).
TEST_F(ActionSheetRenderTest, TheFirstFocusOfASheetOrPickerIsItsFirstControlInSight) {
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<ViewController>& below)> open;
        const char* expected;
        const char* dialog;
        std::vector<std::string> wheels;  // the lists in the dialog, by name
    };
    const std::vector<Case> cases = {
        {"a review sheet",
         [](const std::shared_ptr<ViewController>& below) {
             auto sheet = veltro::ActionController::make(std::string("Review your payment"), std::string("Cancel"));
             sheet->addActionWithTitle("Authorize", true, [] {});
             sheet->addActionWithTitle("Edit", true, [] {});
             sheet->showInViewController(below);
         },
         "Authorize", "Review your payment", {}},
        {"the card expiry picker",
         [](const std::shared_ptr<ViewController>& below) {
             veltro::PickerController::sharedInstance()->showCardExpiryPicker(below, std::nullopt,
                                                                              [](const std::string&) {});
         },
         "Month", "Expiration date", {"Month", "Year"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BillingScreen billing;
        auto& below = billing.below;
        auto& window = billing.window;
        QtRenderer renderer(window);
        showActive(renderer);
        c.open(below);
        for (int step = 0; step < 5; ++step) {
            loop->advance(0.3);
            refresh(renderer);
        }
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        EXPECT_EQ(nameOf(focused), c.expected);
        EXPECT_EQ(dialogAround(focused), std::optional<std::string>(c.dialog));
        EXPECT_TRUE(focused->isVisible() && focused->width() > 0 && focused->height() > 0)
            << nameOf(focused) << " is " << focused->width() << "x" << focused->height();
        std::vector<std::string> wheels;
        for (auto* list : renderer.widget()->findChildren<QListWidget*>()) {
            if (list->isVisible()) wheels.push_back(nameOf(list));
        }
        EXPECT_EQ(wheels, c.wheels);
        const auto stops = platform::QtKeyboardFocus::controlsIn(renderer.widget());
        EXPECT_TRUE(std::find(stops.begin(), stops.end(), focused) != stops.end()) << "a Tab stop";
        if (auto picker = veltro::PickerController::sharedInstance(); picker->isShowing()) {
            picker->cancelButtonClick();
            loop->advance(1);
        }
    }
}

// Return on a picker's list takes the pick as its Done does: the panel
// closes and the pick is the answer (the arrow moved Ohio to Oklahoma).
TEST_F(ActionSheetRenderTest, ReturnOnAPickersListTakesThePick) {
    BillingScreen billing;
    QtRenderer renderer(billing.window);
    showActive(renderer);
    std::vector<std::string> answers;
    auto picker = veltro::PickerController::sharedInstance();
    picker->showStatePicker(billing.below, "Ohio", [&answers](const std::string& state) { answers.push_back(state); });
    for (int step = 0; step < 5; ++step) {
        loop->advance(0.3);
        refresh(renderer);
    }
    QListWidget* list = nullptr;
    for (auto* shown : renderer.widget()->findChildren<QListWidget*>()) {
        if (shown->isVisible()) list = shown;
    }
    ASSERT_TRUE(list);
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    for (int step = 0; step < 5; ++step) {
        loop->advance(0.3);
        refresh(renderer);
    }
    EXPECT_EQ(answers, std::vector<std::string>{"Oklahoma"});
    EXPECT_FALSE(picker->isShowing());
    EXPECT_FALSE(billing.below->presentedViewController());
}

} // namespace action_sheet_render_tests

namespace action_sheet_render_tests {

// A picker opened again is drawn with widgets of its own: a screen reader
// keeps what it learnt of each widget's ancestors, and a widget moved into the
// new sheet would still lie, to it, in the sheet it left (gone, so unnamed:
// "dialog. Cancel push button." where the first time said "State dialog").
// While it stays up, the chrome made again keeps its widgets.
TEST_F(ActionSheetRenderTest, APickerOpenedAgainIsDrawnWithWidgetsOfItsOwn) {
    BillingScreen billing;
    QtRenderer renderer(billing.window);
    showActive(renderer);
    auto picker = veltro::PickerController::sharedInstance();
    const auto settleAll = [&] {
        for (int step = 0; step < 5; ++step) {
            loop->advance(0.3);
            refresh(renderer);
        }
    };
    std::vector<QPointer<QWidget>> focusedEachTime;
    for (int time = 0; time < 2; ++time) {
        picker->showStatePicker(billing.below, std::string("Ohio"), [](const std::string&) {});
        settleAll();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        EXPECT_EQ(nameOf(focused), "State") << "its wheel";
        EXPECT_EQ(dialogAround(focused), std::optional<std::string>("State"));
        if (time == 0) {
            // Another screen pushed below while the picker is up makes the chrome again.
            const auto builds = renderer.stats().chromeBuilds;
            billing.below->navigationController()->pushViewController(std::make_shared<ViewController>(), false);
            settleAll();
            ASSERT_GT(renderer.stats().chromeBuilds, builds);
            EXPECT_EQ(QApplication::focusWidget(), focused) << "the picker still up keeps its widgets";
            billing.below->navigationController()->popViewController(false);
            settleAll();
        }
        focusedEachTime.emplace_back(focused);
        picker->cancelButtonClick();
        settleAll();
        ASSERT_FALSE(picker->isShowing());
    }
    EXPECT_NE(focusedEachTime[0].data(), focusedEachTime[1].data());
}

} // namespace action_sheet_render_tests
