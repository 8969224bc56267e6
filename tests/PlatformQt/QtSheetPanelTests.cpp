/*
 * Presents one screen over another, draws the pair through a QtRenderer and checks the resulting
 * sheet: its place, its colours, its answer to a click and what a screen reader is told. The tests
 * share a path: build the presenting screen and the sheet, put the presenter in a navigation
 * controller and a 390 by 700 window, present, then make the renderer and show its widget.
 * Measurements come after that, once the widgets have settled. The panel is looked up in the Qt
 * tree by the object name "sheet", so renaming it there breaks these tests.
 */
#include "QtRenderTestSupport.hpp"

#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Window.hpp"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

namespace qt_sheet_panel_tests {

using QtSheetPanelTest = qttest::QtWindowTest;
using Style = ViewController::ModalPresentationStyle;

std::shared_ptr<Label> label(const std::string& text) {
    auto l = std::make_shared<Label>();
    l->setText(text);
    return l;
}

// A screen presented as a sheet rises from the bottom edge, full width and as
// tall as its content, over the dimmed screen below (still in sight, not an
// alert); its buttons work, and dismissing it takes it away. Presented before
// its presenter was in the window, it shows all the same.
TEST_F(QtSheetPanelTest, ASheetRisesFromTheBottomOverTheScreenBelow) {
    auto below = std::make_shared<ViewController>();
    below->setTitle("Plans");
    below->view()->addSubview(label("Your current plan"));
    auto sheet = std::make_shared<ViewController>();
    sheet->setModalPresentationStyle(Style::pageSheet);
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setSpacing(12);
    column->setLayoutMargins({16, 16, 16, 16});
    column->addArrangedSubview(label("Change your plan?"));
    auto confirm = std::make_shared<Button>();
    confirm->setTitle("Change plan");
    // The button sits in the sheet's own view and keeps this action, so a strong pointer here
    // could make the sheet hold itself alive after it is dismissed.
    std::weak_ptr<ViewController> weakSheet = sheet;
    confirm->addAction(ControlEvent::touchUpInside, [weakSheet] {
        if (auto s = weakSheet.lock()) s->dismiss(false);
    });
    column->addArrangedSubview(confirm);
    sheet->view()->addSubview(column);
    auto nav = NavigationController::make(below);
    // Nothing draws yet: the renderer is made further down and has to find this presentation
    // already standing.
    below->present(sheet, false);  // before the window has the screen

    auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    qttest::settle();

    EXPECT_TRUE(sheet->isVisible());
    QWidget* panel = root->findChild<QWidget*>("sheet");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisibleTo(root));
    // Gives the panel's top left corner in root's coordinates. In a root 700 high, a panel 200
    // high has to start at 500 for the sum below to meet the bottom edge.
    const QPoint top = qttest::placeIn(panel, root);
    EXPECT_EQ(top.y() + panel->height(), root->height()) << "on the bottom edge";
    EXPECT_EQ(panel->width(), root->width());
    // The limit is 350 here. Two short rows, a gap of 12 and margins of 16 stay well under it,
    // while a panel stretched over the window would not.
    EXPECT_LT(panel->height(), root->height() / 2) << "as tall as its content";
    EXPECT_TRUE(qttest::showsLabel(root, "Your current plan")) << "the screen below stays in sight";
    EXPECT_TRUE(qttest::showsLabel(panel, "Change your plan?"));
    // Sampled at mid-width, halfway between the window's top and the panel's: for a panel starting
    // at 500 that is (195, 250), outside the sheet. Lightness runs from 0 to 255, so the two
    // bounds rule out both an undimmed white screen and a black cover.
    const QColor dimmed = qttest::pixels(root).pixelColor(root->width() / 2, top.y() / 2);
    EXPECT_LT(dimmed.lightness(), 200) << "dimmed";
    EXPECT_GT(dimmed.lightness(), 60) << "but not hidden";
    EXPECT_GT(qttest::saveGrab(root, "bottom-sheet"), 0u);

    auto* change = qttest::findShown<QPushButton>(panel, "Change plan");
    ASSERT_TRUE(change);
    QTest::mouseClick(change, Qt::LeftButton);
    // QTest delivers the click before it returns, so the dismissal must already stand in the
    // model; the widgets are checked after the update.
    EXPECT_EQ(below->presentedViewController(), nullptr);
    renderer.update();
    qttest::settle();
    // Searched from root, as the panel may have gone with the sheet and its pointer should not be
    // used from here on.
    EXPECT_FALSE(qttest::showsLabel(root, "Change your plan?"));
    EXPECT_TRUE(qttest::showsLabel(root, "Your current plan"));
}

// A sheet whose screen paints its own dark background shows that colour up to
// the panel's top edge: no band of the panel's white backing above it.
TEST_F(QtSheetPanelTest, ASheetsOwnBackgroundReachesThePanelsTopEdge) {
    const Color dark{0.2, 0.2, 0.2, 1.0};
    auto sheet = std::make_shared<ViewController>();
    sheet->setModalPresentationStyle(Style::overCurrentContext);
    sheet->view()->setBackgroundColor(dark);
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setLayoutMargins({16, 16, 16, 16});
    column->addArrangedSubview(label("Review your payment"));
    sheet->view()->addSubview(column);
    auto below = std::make_shared<ViewController>();
    below->view()->addSubview(label("Your bill"));
    auto nav = NavigationController::make(below);
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    // Here the presenter is already in the window, the opposite order to the test above.
    below->present(sheet, false);
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    qttest::settle();

    QWidget* panel = root->findChild<QWidget*>("sheet");
    ASSERT_TRUE(panel);
    const QPoint top = qttest::placeIn(panel, root);
    const QImage image = qttest::pixels(root);
    // 0.2 of 255 is 51, so a channel passes from 49 to 53 and a white band, at 255, fails.
    const QColor expected = QColor::fromRgbF(0.2, 0.2, 0.2);
    // These depths are all less than the column's top margin of 16, so the samples meet background
    // and no text. Mid-width keeps them away from the panel's corners.
    for (const int dy : {1, 6, 11}) {
        const QColor shown = image.pixelColor(root->width() / 2, top.y() + dy);
        EXPECT_NEAR(shown.red(), expected.red(), 2) << dy << " px below the panel's top edge";
        EXPECT_NEAR(shown.green(), expected.green(), 2) << dy << " px below the panel's top edge";
    }
    EXPECT_GT(qttest::saveGrab(root, "bottom-sheet-dark"), 0u);
}

// A screen reader meets a sheet as a dialog named by its screen's title (not
// as a nameless panel, nor by the screen below): each control Tab reaches in
// it lies inside that dialog and says its own name; the window is named by
// the sheet too. A sheet whose screen has no title is still a dialog.
TEST_F(QtSheetPanelTest, AScreenReaderMeetsASheetAsADialogNamedByItsTitle) {
    // Window, screens and renderer are built anew for each title, so no focus or name carries over
    // from the round before.
    for (const std::string title : {"ZIP code", ""}) {
        SCOPED_TRACE("titled \"" + title + "\"");
        auto below = std::make_shared<ViewController>();
        below->setTitle("Chat");
        below->view()->addSubview(label("Ann: What is the ZIP code of the account?"));
        auto sheet = std::make_shared<ViewController>();
        sheet->setModalPresentationStyle(Style::overCurrentContext);
        sheet->setTitle(title);
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        column->setLayoutMargins({16, 16, 16, 16});
        auto field = std::make_shared<TextField>();
        field->setPlaceholder("Enter your ZIP code");
        column->addArrangedSubview(field);
        for (const char* name : {"Cancel", "Continue"}) {
            auto button = std::make_shared<Button>();
            button->setTitle(name);
            column->addArrangedSubview(button);
        }
        sheet->view()->addSubview(column);
        auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
        window->setRootViewController(NavigationController::make(below));
        window->makeKeyAndVisible();
        below->present(sheet, false);
        QtRenderer renderer(window);
        QWidget* root = renderer.widget();
        showActive(renderer);

        QWidget* panel = root->findChild<QWidget*>("sheet");
        ASSERT_TRUE(panel);
        auto* dialog = QAccessible::queryAccessibleInterface(panel);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        EXPECT_EQ(dialog->text(QAccessible::Name).toStdString(), title);
        EXPECT_EQ(root->accessibleName().toStdString(), title.empty() ? "MyVeltro" : title);
        std::vector<std::string> said;
        // Three stops for the three controls. The test sets no focus itself: the sheet must have
        // it in one of them as soon as it is shown.
        for (int stop = 0; stop < 3; ++stop) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(focused);
            auto* face = QAccessible::queryAccessibleInterface(focused);
            ASSERT_TRUE(face);
            said.push_back(face->text(QAccessible::Name).toStdString());
            bool inside = false;
            // Climbs the accessibility tree from the control's parent until it meets the panel's
            // object or runs out of parents. Starting at the parent means that focus on the panel
            // itself does not count as inside.
            for (auto* up = face->parent(); up && !inside; up = up->parent()) inside = up->object() == panel;
            EXPECT_TRUE(inside) << said.back() << " lies inside the dialog (" << focused->metaObject()->className()
                                << " " << focused->objectName().toStdString() << ")";
            QTest::keyClick(focused, Qt::Key_Tab);
            refresh(renderer);
        }
        // Sorted because the test does not fix which control comes first. Repeats still show:
        // focus stuck on one button would give its name three times and fail the comparison. The
        // text field is expected under its placeholder.
        std::sort(said.begin(), said.end());
        EXPECT_EQ(said, (std::vector<std::string>{"Cancel", "Continue", "Enter your ZIP code"}));
    }
}

} // namespace qt_sheet_panel_tests
