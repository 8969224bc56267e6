#include "QtRenderTestSupport.hpp"
#include "tests/support/TestPaths.hpp"

#include "Ornamentable/DynamicTypeManager.hpp"
#include "Ornamentable/FontDefinerProvider.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtFittedButton.hpp"
#include "Platform/Qt/QtKeyboardFocus.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/TextViewDelegate.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Base/BaseViewController.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Managers/BaseListRowTableViewManager.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"
#include "tests/support/HeapInUse.hpp"
#include "tests/support/RenderGrabs.hpp"

#include <QAccessible>
#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace platform;
using namespace veltroui;

namespace qt_renderer_tests {

class DigitsOnly : public TextFieldDelegate {
public:
    std::vector<std::string> asked;
    bool textFieldShouldChangeCharacters(TextField&, TextRange, const std::string& text) override {
        asked.push_back(text);
        return text.find_first_not_of("0123456789") == std::string::npos;
    }
};

// A screen with a navigation bar, a table of kit rows, a field, a switch and a button that raises an alert.
struct FixtureScreen {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<BaseViewController> screen = std::make_shared<BaseViewController>();
    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<TableView> table = std::make_shared<TableView>();
    std::shared_ptr<BaseListRowTableViewManager> manager = std::make_shared<BaseListRowTableViewManager>();
    std::shared_ptr<TextField> field = std::make_shared<TextField>();
    std::shared_ptr<DigitsOnly> fieldDelegate = std::make_shared<DigitsOnly>();
    std::shared_ptr<Switch> paperless = std::make_shared<Switch>();
    std::shared_ptr<Button> help = std::make_shared<Button>();
    std::shared_ptr<ornamentable::StyledLabel> styled = ornamentable::StyledLabel::make();
    std::shared_ptr<AlertController> alert;
    int payTaps = 0;
    int helpTaps = 0;

    FixtureScreen() {
        screen->setTitle("Billing");
        nav = NavigationController::make(screen);
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::vertical);
        stack->setSpacing(8);
        screen->view()->addSubview(stack);
        styled->setText("Welcome back");
        styled->labelStyle = "H3";
        styled->refresh();
        stack->addArrangedSubview(styled);
        stack->addArrangedSubview(table);
        field->setPlaceholder("ZIP code");
        field->setDelegate(fieldDelegate);
        stack->addArrangedSubview(field);
        paperless->setAccessibilityLabel("Paperless billing");
        stack->addArrangedSubview(paperless);
        help->setTitle("Help");
        help->addAction(ControlEvent::touchUpInside, [this] {
            ++helpTaps;
            alert = AlertController::make("Need help?", "Call us any time.");
            alert->addAction(AlertAction::make("Close", AlertAction::Style::cancel));
            screen->present(alert, true);
        });
        stack->addArrangedSubview(help);

        manager->setTableView(table);
        manager->registerTableViewCell();
        using I = ListRowCellIdentifier;
        manager->displayActionListRow(
            {ListRowSection("", {ListRowItem::make({.id = "h", .title = "Your bill", .subTitle = "Due May 3",
                                                    .template_ = I::LIST_ROW_HEADER_01.identifier}),
                                 ListRowItem::make({.id = "b", .title = "Balance", .subTitle = "Includes taxes",
                                                    .action = rizirara::Action::NAV,
                                                    .template_ = I::LIST_ROW_CELL_10.identifier,
                                                    .style = ListRowStyle::style2, .extra = "$84.20"}),
                                 ListRowDividerItem::create(),
                                 ListRowItem::make({.id = "n", .title = "Paid on time for 12 months",
                                                    .template_ = I::LIST_ROW_CELL_01.identifier,
                                                    .style = ListRowStyle::style3}),
                                 ListRowButtonItem::make({.id = "pay", .title = "Pay bill",
                                                          .buttonTapEventBlock = [this] { ++payTaps; }})})});
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
};

using qttest::showsLabel;

template <typename W>
W* findWidget(QWidget* root, const QString& text) {
    return qttest::findShown<W>(root, text);
}

class QtRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        qtTestApplication();
        loop = TestRunLoop::install();
        ornamentable::FontDefinerProvider::sharedInstance()->registerProvider(
            [](ornamentable::FontStyle style) { return std::make_shared<veltroui::FontStyles>(style); });
    }
    std::shared_ptr<TestRunLoop> loop;
};

TEST_F(QtRendererTest, FixtureScreenRendersItsTextsAndAGrabIsSaved) {
    FixtureScreen fixture;
    QtRenderer renderer(fixture.window);
    QWidget* root = renderer.widget();
    root->show();
    for (const auto* text : {"Billing", "Your bill", "Due May 3", "Balance", "$84.20", "Paid on time for 12 months",
                             "Welcome back"}) {
        EXPECT_TRUE(showsLabel(root, text)) << text;
    }
    EXPECT_TRUE(findWidget<QPushButton>(root, "Pay bill"));
    EXPECT_TRUE(findWidget<QLineEdit>(root, "ZIP code"));
    QWidget* paperless = renderer.widgetFor(*fixture.paperless);
    ASSERT_TRUE(paperless);
    EXPECT_TRUE(paperless->isVisibleTo(root));
    EXPECT_EQ(paperless->accessibleName(), "Paperless billing");

    // The alert shows over the screen as a dialog with its texts.
    ASSERT_TRUE(findWidget<QPushButton>(root, "Help"));
    findWidget<QPushButton>(root, "Help")->click();
    renderer.update();
    EXPECT_TRUE(showsLabel(root, "Need help?"));
    EXPECT_TRUE(showsLabel(root, "Call us any time."));
    ASSERT_TRUE(findWidget<QPushButton>(root, "Close"));

    const auto png = testsupport::grabFile(VELTRO_RENDER_OUTPUT_DIR, "fixture-screen");
    std::filesystem::remove(png);
    ASSERT_TRUE(renderer.saveImage(png.string()));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);

    findWidget<QPushButton>(root, "Close")->click();
    loop->runUntilIdle();
    renderer.update();
    EXPECT_FALSE(fixture.screen->presentedViewController());
    EXPECT_FALSE(showsLabel(root, "Need help?"));
}

// Every button given colours of its own draws its panel into a cache entry of
// its own, which no later screen finds: a long session of screens opened and
// left would fill Qt's cache to its ten megabytes before any entry goes.
TEST_F(QtRendererTest, TheStylesPixmapCacheIsHeldSmallWhileARendererRuns) {
    QPixmapCache::setCacheLimit(10240);
    FixtureScreen fixture;
    QtRenderer renderer(fixture.window);
    EXPECT_LE(QPixmapCache::cacheLimit(), QtRenderer::kPixmapCacheKilobytes);
    EXPECT_LE(QtRenderer::kPixmapCacheKilobytes, 2048);
}

using testsupport::heapInUse;

// A session makes and drops coloured buttons screen after screen. Each one's
// palette is its own, so the style's cache names each drawn panel anew, and
// Qt keeps every name it was given even after the pixmap has gone: the heap
// would grow by each button ever drawn.
TEST_F(QtRendererTest, ButtonsMadeAndDrawnOneAfterAnotherLeaveTheHeapFlat) {
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    auto screen = std::make_shared<ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    std::shared_ptr<Button> shown;
    const auto showANewButton = [&](int i) {
        if (shown) shown->removeFromSuperview();
        shown = std::make_shared<Button>();
        shown->setTitle("Pay bill");
        shown->setTitleColor(i % 2 ? Color{0, 0.36, 0.7, 1} : Color{0.8, 0.1, 0.1, 1});
        screen->view()->addSubview(shown);
        renderer.update();
        root->grab();
        // A turn of the event loop: posted events, then the widgets let go.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int i = 0; i < 100; ++i) showANewButton(i);
    constexpr int kButtons = 1000;
    const auto before = static_cast<double>(heapInUse());
    for (int i = 0; i < kButtons; ++i) showANewButton(i);
    const double perButton = (static_cast<double>(heapInUse()) - before) / kButtons;
    EXPECT_LT(perButton, 64.0) << "bytes kept for each button made, drawn and dropped";
}

// A screen's tree is parked while the window's chrome is built again (a tab
// chosen); once the screen is freed it can never be shown again, and its
// widgets go with the next update, a tree holding a scroll view or a table
// too (those are never handed to a new view of their shape).
TEST_F(QtRendererTest, AParkedScreenThatIsFreedLeavesNoWidgetBehind) {
    auto first = std::make_shared<ViewController>();
    auto scroll = std::make_shared<ScrollView>();
    auto label = std::make_shared<Label>();
    label->setText("Minutes used");
    scroll->addSubview(label);
    first->view()->addSubview(scroll);
    auto usage = NavigationController::make(first);
    usage->tabBarItem().title = "Usage";
    auto support = NavigationController::make(std::make_shared<ViewController>());
    support->tabBarItem().title = "Support";
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({usage, support});
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    qttest::settle();
    QPointer<QWidget> scrolled = renderer.widgetFor(*scroll);
    ASSERT_TRUE(scrolled);
    ASSERT_TRUE(qttest::showsLabel(root, "Minutes used"));

    tabs->setSelectedIndex(1);
    renderer.update();
    qttest::settle();
    // The first tab's screen is made anew, as a tab landing is; the old one is freed.
    usage->setViewControllers({std::make_shared<ViewController>()}, false);
    first.reset();
    scroll.reset();
    label.reset();
    renderer.update();
    qttest::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(scrolled.isNull()) << "the freed screen's scroll view still has its widget";
    const auto widgets = root->findChildren<QWidget*>();
    EXPECT_EQ(std::count_if(widgets.begin(), widgets.end(), [](QWidget* w) { return QtViewAdapter::boundViewIsGone(w); }), 0)
        << "widgets of views that are gone are left";
}

// In a window as narrow as a small phone every tab shows its whole name, the
// selected one in bold too: a title that does not fit is drawn smaller.
TEST_F(QtRendererTest, EveryTabShowsItsWholeTitleInANarrowWindow) {
    std::vector<std::shared_ptr<ViewController>> pages;
    for (const char* title : {"Dashboard", "Billing", "Shop", "Usage", "Support"}) {
        auto page = std::make_shared<ViewController>();
        auto tab = NavigationController::make(page);
        tab->tabBarItem().title = title;
        pages.push_back(tab);
    }
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers(pages);
    auto window = std::make_shared<Window>(Rect{0, 0, 375, 700});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(375, 700);
    root->show();
    qttest::settle();

    for (const char* title : {"Dashboard", "Billing", "Shop", "Usage", "Support"}) {
        SCOPED_TRACE(title);
        auto* tab = qttest::findShown<QPushButton>(root, title);
        ASSERT_TRUE(tab);
        EXPECT_LE(QFontMetrics(tab->font()).horizontalAdvance(tab->text()), tab->width() - 4);
        EXPECT_GE(tab->font().pointSizeF(), 7.0) << "the title stays readable";
    }
    EXPECT_TRUE(qttest::findShown<QPushButton>(root, "Dashboard")->font().bold()) << "the selected tab";
}

// The three segments of a phone-wide control share its width: a title that
// fits stays as it is, a longer one is drawn smaller, and one too long even
// at the least size ends in an ellipsis; none is cut at its edges.
TEST_F(QtRendererTest, ASegmentsTitleIsDrawnSmallerThenElidedRatherThanCut) {
    const std::vector<std::string> titles = {"Monthly", "Due today with taxes",
                                             "The first month's bill with every one-time charge and credit"};
    auto segments = std::make_shared<SegmentedControl>(titles);
    segments->setSelectedSegmentIndex(0);
    auto window = qttest::windowShowing(segments, "Cart");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(375, 700);
    root->show();
    qttest::settle();

    std::vector<QtFittedButton*> shown;
    for (const auto& title : titles) {
        auto* segment = qttest::findShown<QtFittedButton>(root, QString::fromStdString(title));
        ASSERT_TRUE(segment) << title;
        shown.push_back(segment);
    }
    const double own = shown[0]->font().pointSizeF();
    EXPECT_EQ(shown[0]->shownTitle(), "Monthly");
    EXPECT_LT(shown[1]->font().pointSizeF(), own) << "drawn smaller";
    EXPECT_EQ(shown[1]->shownTitle().toStdString(), titles[1]) << "and whole";
    EXPECT_DOUBLE_EQ(shown[2]->font().pointSizeF(), QtFittedButton::kLeastPointSize);
    EXPECT_TRUE(shown[2]->shownTitle().endsWith(QChar(0x2026))) << shown[2]->shownTitle().toStdString();
    for (auto* segment : shown) {
        EXPECT_LE(QFontMetrics(segment->font()).horizontalAdvance(segment->shownTitle()), segment->width() - 8);
        EXPECT_EQ(segment->width(), shown[0]->width()) << "the segments share the width";
    }
    EXPECT_GT(qttest::saveGrab(root, "segments-fitted"), 0u);
}

// Paint events Qt delivers to the widgets of one window.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* root) : root_(root) { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Paint && widget && (widget == root_ || root_->isAncestorOf(widget))) ++paints;
        return false;
    }

private:
    QWidget* root_;
};

// A page built again (its segments given their titles anew, another one
// chosen) keeps the segments' buttons: they show the new titles and choice
// at once, and the window is drawn in that turn only, with nothing left to
// draw at the next (a button made anew is shown, and the row drawn again,
// only then). Another number of segments makes the buttons anew.
TEST_F(QtRendererTest, SegmentsGivenNewTitlesKeepTheirButtonsAndTheWindowIsDrawnOnce) {
    auto segments = std::make_shared<SegmentedControl>(std::vector<std::string>{"Monthly", "Due today", "First month"});
    segments->setSelectedSegmentIndex(0);
    auto window = qttest::windowShowing(segments, "Cart");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(375, 700);
    root->show();
    qttest::settle();
    const auto buttons = [root] {
        std::vector<QtFittedButton*> shown;
        for (auto* b : root->findChildren<QtFittedButton*>()) {
            if (b->isVisibleTo(root)) shown.push_back(b);
        }
        return shown;
    };
    const auto before = buttons();
    ASSERT_EQ(before.size(), 3u);
    std::vector<QPointer<QtFittedButton>> kept(before.begin(), before.end());

    const std::string longTitle = "The first month's bill with every one-time charge";
    segments->setTitle("Monthly", 0);
    segments->setTitle("Paid today", 1);
    segments->setTitle(longTitle, 2);
    segments->setSelectedSegmentIndex(1);
    PaintCounter counter(root);
    renderer.update();
    QCoreApplication::processEvents();
    const int drawn = counter.paints;
    qttest::settle();
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(counter.paints, drawn) << "nothing was left to draw at the turns after";

    const auto after = buttons();
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].data(), after[i]) << "segment " << i;
    EXPECT_EQ(after[1]->text(), "Paid today");
    EXPECT_EQ(after[1]->toolTip(), "Paid today");
    EXPECT_TRUE(after[1]->isChecked());
    EXPECT_FALSE(after[0]->isChecked());
    EXPECT_LT(after[2]->font().pointSizeF(), after[0]->font().pointSizeF()) << "the long title is fitted";
    QTest::mouseClick(after[2], Qt::LeftButton);
    EXPECT_EQ(segments->selectedSegmentIndex(), 2) << "a kept button still chooses its segment";

    segments->insertSegment("Later", 3);
    renderer.update();
    qttest::settle();
    const auto four = buttons();
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[3]->text(), "Later");
    EXPECT_TRUE(four[2]->isChecked());
}

// A segmented control is one choice to a screen reader: each segment a radio
// button named by its title (said once, not again as its tip), the chosen one
// checked. A click on the chosen segment leaves it chosen and drawn so; a
// click on another moves the choice.
TEST_F(QtRendererTest, SegmentsAreRadioButtonsAndAClickOnTheChosenOneKeepsIt) {
    auto segments = std::make_shared<SegmentedControl>(std::vector<std::string>{"Card", "Checking account"});
    segments->setSelectedSegmentIndex(0);
    auto window = qttest::windowShowing(segments, "Add payment method");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(375, 700);
    root->show();
    qttest::settle();
    auto* card = qttest::findShown<QtFittedButton>(root, "Card");
    auto* checking = qttest::findShown<QtFittedButton>(root, "Checking account");
    ASSERT_TRUE(card && checking);
    const auto expectChosen = [&](QtFittedButton* chosen, int index) {
        EXPECT_EQ(segments->selectedSegmentIndex(), index);
        for (auto* segment : {card, checking}) {
            SCOPED_TRACE(segment->text().toStdString());
            EXPECT_EQ(segment->isChecked(), segment == chosen) << "as drawn";
            QAccessibleInterface* said = QAccessible::queryAccessibleInterface(segment);
            ASSERT_TRUE(said);
            EXPECT_EQ(said->role(), QAccessible::RadioButton);
            EXPECT_EQ(said->text(QAccessible::Name), segment->text());
            EXPECT_EQ(said->text(QAccessible::Description), "") << "the title is said once";
            EXPECT_TRUE(said->state().checkable);
            EXPECT_EQ(said->state().checked, segment == chosen) << "as said";
        }
    };
    expectChosen(card, 0);
    QTest::mouseClick(card, Qt::LeftButton);
    qttest::settle();
    expectChosen(card, 0);
    EXPECT_GT(qttest::saveGrab(root, "segments-chosen-clicked"), 0u);
    QTest::mouseClick(checking, Qt::LeftButton);
    qttest::settle();
    expectChosen(checking, 1);
}

// A page whose rows are built again: the old rows' widgets are deleted at
// the turn after the frame that took them away, and their deletion draws
// nothing again (Qt marks the place a deleted widget had in its parent to
// be drawn again, hidden or not).
TEST_F(QtRendererTest, RowsBuiltAgainAreDrawnOnceAndTheOldOnesDeletedWithoutAnotherDrawing) {
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    const auto fill = [&column](const std::string& name) {
        veltroui::StackViews::clearStack(*column);
        for (int i = 0; i < 6; ++i) {
            auto row = std::make_shared<StackView>();
            row->setAxis(StackView::Axis::horizontal);
            auto title = std::make_shared<Label>();
            title->setText(name + " " + std::to_string(i));
            auto amount = std::make_shared<Label>();
            amount->setText("$" + std::to_string(10 + i) + ".00");
            row->addArrangedSubview(title);
            row->addArrangedSubview(amount);
            // Rows of another shape: the old rows' widgets cannot show them.
            if (name != "Line") {
                auto unit = std::make_shared<Label>();
                unit->setText("each");
                row->addArrangedSubview(unit);
            }
            column->addArrangedSubview(row);
        }
    };
    fill("Line");
    auto window = qttest::windowShowing(column, "Cart");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(375, 700);
    root->show();
    qttest::settle();
    QPointer<QLabel> old = qttest::findShown<QLabel>(root, "Line 0");
    ASSERT_TRUE(old);

    fill("Package");
    PaintCounter counter(root);
    renderer.update();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int drawn = counter.paints;
    qttest::settle();
    EXPECT_GT(drawn, 0);
    EXPECT_TRUE(old.isNull()) << "the old rows' widgets were deleted";
    EXPECT_TRUE(qttest::findShown<QLabel>(root, "Package 5"));
    EXPECT_EQ(counter.paints, drawn) << "their deletion drew nothing again";
}

// Cards of a page built anew, two versions that differ in what each part
// shows (texts, styles, hidden and enabled states, spoken names, sizes asked).
struct CardPage {
    std::shared_ptr<StackView> column = std::make_shared<StackView>();
    // Shared with the buttons' actions, which may outlive a page.
    std::shared_ptr<std::vector<std::string>> taps = std::make_shared<std::vector<std::string>>();

    std::shared_ptr<Window> window;
    std::unique_ptr<QtRenderer> renderer;

    CardPage() { column->setAxis(StackView::Axis::vertical); }

    // The cards of `version` in a window of their own, shown.
    QWidget* show(int version) {
        fill(version);
        window = qttest::windowShowing(column, "Cart");
        renderer = std::make_unique<QtRenderer>(window);
        renderer->widget()->resize(390, 700);
        renderer->widget()->show();
        qttest::settle();
        return renderer->widget();
    }

    void fill(int version) {
        veltroui::StackViews::clearStack(*column);
        const bool second = version == 2;
        for (int i = 0; i < 4; ++i) {
            const std::string name = (second ? "Package " : "Line ") + std::to_string(i);
            auto card = std::make_shared<StackView>();
            card->setAxis(StackView::Axis::vertical);
            card->setCornerRadius(8);
            card->setBorderWidth(1);
            card->setBorderColor(second && i == 1 ? qttest::rgb(200, 0, 0) : qttest::rgb(0, 0, 200));
            card->setBackgroundColor(second ? qttest::rgb(240, 240, 240) : qttest::rgb(255, 255, 255));
            auto title = std::make_shared<Label>();
            title->setNumberOfLines(0);
            if (second && i == 2) {
                title->setAttributedText(AttributedString(name + ", a styled title"));
            } else {
                title->setText(name);
            }
            if (!second && i == 0) title->setLayoutHints({.minimumHeight = 90, .width = 120});
            if (!second && i == 3) title->setLayoutHints({.minimumHeight = 70});
            if (second && i == 3) title->setLayoutHints({.height = 40});
            auto amount = std::make_shared<Label>();
            amount->setText("$" + std::to_string((second ? 20 : 10) + i) + ".00");
            amount->setHidden(second ? i == 1 : i == 2);
            amount->setAccessibilityLabel(second ? "Due monthly " + std::to_string(i) : std::string());
            auto button = std::make_shared<Button>();
            button->setTitle("Open " + name);
            button->setEnabled(!(second ? i == 0 : i == 3));
            button->addAction(ControlEvent::touchUpInside, [taps = taps, name] { taps->push_back(name); });
            card->addArrangedSubview(title);
            card->addArrangedSubview(amount);
            card->addArrangedSubview(button);
            column->addArrangedSubview(card);
        }
    }
};

// What a person and a screen reader get from a widget, its place included.
// Of a hidden one they get nothing (a view hidden from the start has its
// texts and look only once it first shows): its kind alone is told.
std::string describe(const QWidget* w) {
    std::string text = w->metaObject()->className();
    if (!w->isVisible()) return text + " hidden";
    if (const auto* label = qobject_cast<const QLabel*>(w)) text += " '" + qttest::labelText(label).toStdString() + "'";
    if (const auto* button = qobject_cast<const QPushButton*>(w)) text += " '" + button->text().toStdString() + "'";
    QString sheet = w->styleSheet();
    sheet.replace("#" + w->objectName(), "#self");
    text += " sheet:" + sheet.toStdString();
    text += w->isVisible() ? " shown" : " hidden";
    text += w->isEnabled() ? " enabled" : " disabled";
    text += " name:" + w->accessibleName().toStdString() + " value:" + w->accessibleDescription().toStdString();
    text += " auto-fill:" + std::to_string(w->autoFillBackground());
    // Where a hidden widget lies shows nothing (a widget taken over keeps the place it had).
    if (w->isVisible()) {
        const QRect g = w->geometry();
        text += " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
                std::to_string(g.height());
    }
    text += " least " + std::to_string(w->minimumWidth()) + "x" + std::to_string(w->minimumHeight()) + " most " +
            std::to_string(w->maximumWidth()) + "x" + std::to_string(w->maximumHeight());
    return text;
}

// The widgets of a tree, described in walking order.
std::vector<std::string> describeTree(const QtRenderer& renderer, const std::shared_ptr<View>& view) {
    std::vector<std::string> lines;
    const QWidget* w = renderer.widgetFor(*view);
    lines.push_back(w ? describe(w) : std::string("no widget"));
    for (const auto& child : view->subviews()) {
        const auto below = describeTree(renderer, child);
        lines.insert(lines.end(), below.begin(), below.end());
    }
    return lines;
}

// A page whose views are built anew (the old ones gone) shows them in the
// widgets the old ones had, and each shows exactly what a widget made for
// the new view shows; clicks reach the new views.
TEST_F(QtRendererTest, APageBuiltAnewShowsItInTheWidgetsItHadAsNewWidgetsWould) {
    CardPage page;
    QWidget* root = page.show(1);
    QtRenderer& renderer = *page.renderer;
    QPointer<QPushButton> first = findWidget<QPushButton>(root, "Open Line 1");
    ASSERT_TRUE(first);
    const auto created = renderer.stats().widgetsCreated;

    page.fill(2);
    renderer.update();
    qttest::settle();
    EXPECT_EQ(renderer.stats().widgetsCreated, created) << "no card needed a widget of its own";
    EXPECT_GE(renderer.stats().widgetsReused, 4u);
    EXPECT_TRUE(first) << "the old card's button shows a new card's";

    CardPage fresh;
    fresh.show(2);
    EXPECT_EQ(describeTree(renderer, page.column), describeTree(*fresh.renderer, fresh.column));

    QTest::mouseClick(findWidget<QPushButton>(root, "Open Package 2"), Qt::LeftButton);
    QTest::mouseClick(findWidget<QPushButton>(root, "Open Package 0"), Qt::LeftButton);  // disabled
    EXPECT_EQ(*page.taps, std::vector<std::string>{"Package 2"});
    EXPECT_FALSE(qttest::showsLabel(root, "Line 0"));
    EXPECT_FALSE(qttest::showsLabel(root, "$21.00")) << "hidden in the new card";
}

// A page built anew round after round: the old views are gone before the
// new ones are made, so the new ones take the old ones' addresses, and still
// every card goes on showing in the widgets the first cards had.
TEST_F(QtRendererTest, APageBuiltAnewWhereItsOldViewsWereKeepsItsWidgets) {
    CardPage page;
    page.show(1);
    QtRenderer& renderer = *page.renderer;
    const auto created = renderer.stats().widgetsCreated;
    for (int round = 0; round < 8; ++round) {
        page.fill(round % 2 == 0 ? 2 : 1);
        renderer.update();
        qttest::settle();
    }
    EXPECT_EQ(renderer.stats().widgetsCreated, created);
    CardPage fresh;
    fresh.show(1);
    EXPECT_EQ(describeTree(renderer, page.column), describeTree(*fresh.renderer, fresh.column));
}

// Only the widgets of views that are gone go to new views: a view taken out
// and still held keeps its widget for when it comes back, and the widgets
// no new view took are deleted with the update.
TEST_F(QtRendererTest, AViewTakenOutAndHeldKeepsItsWidgetAndWidgetsNoViewTookAreDeleted) {
    CardPage page;
    QWidget* root = page.show(1);
    QtRenderer& renderer = *page.renderer;
    auto held = page.column->arrangedSubviews().front();
    QPointer<QWidget> heldWidget = renderer.widgetFor(*held);
    ASSERT_TRUE(heldWidget);
    std::vector<QPointer<QWidget>> others;
    for (const auto& card : page.column->arrangedSubviews()) others.emplace_back(renderer.widgetFor(*card));

    // One new card, of the old cards' shape, for the four gone.
    veltroui::StackViews::clearStack(*page.column);
    {
        CardPage one;
        one.fill(2);
        auto card = one.column->arrangedSubviews().back();
        card->removeFromSuperview();
        page.column->addArrangedSubview(card);
    }
    renderer.update();
    qttest::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(qttest::showsLabel(root, "Package 3"));
    EXPECT_NE(renderer.widgetFor(*page.column->arrangedSubviews().front()), heldWidget.data());
    const auto kept = std::count_if(others.begin(), others.end(), [](const auto& w) { return !w.isNull(); });
    EXPECT_EQ(kept, 2) << "the held card's and the one the new card took; the others were deleted";

    page.column->addArrangedSubview(held);
    renderer.update();
    qttest::settle();
    EXPECT_EQ(renderer.widgetFor(*held), heldWidget.data());
    EXPECT_TRUE(qttest::showsLabel(root, "Line 0"));
}

TEST_F(QtRendererTest, ClicksAndKeystrokesGoThroughTheDrivers) {
    FixtureScreen fixture;
    QtRenderer renderer(fixture.window);
    QWidget* root = renderer.widget();
    root->show();

    QTest::mouseClick(findWidget<QPushButton>(root, "Pay bill"), Qt::LeftButton);
    EXPECT_EQ(fixture.payTaps, 1);

    auto* edit = findWidget<QLineEdit>(root, "ZIP code");
    ASSERT_TRUE(edit);
    edit->setFocus();
    QTest::keyClicks(edit, "12a3");
    EXPECT_EQ(fixture.field->text(), "123") << "the delegate refused the letter";
    EXPECT_EQ(edit->text(), "123");
    EXPECT_EQ(fixture.fieldDelegate->asked, (std::vector<std::string>{"1", "2", "a", "3"}));
    // An edit inside the text leaves the caret where the person left it: after
    // a typed digit, at the place of a deleted one, after the whole of a paste.
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_9);
    EXPECT_EQ(fixture.field->text(), "1923");
    EXPECT_EQ(edit->cursorPosition(), 2);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(fixture.field->text(), "123");
    EXPECT_EQ(edit->cursorPosition(), 1);
    QGuiApplication::clipboard()->setText("45");
    QTest::keySequence(edit, QKeySequence::Paste);
    EXPECT_EQ(fixture.field->text(), "14523");
    EXPECT_EQ(edit->cursorPosition(), 3) << "after the pasted digits";

    QTest::mouseClick(renderer.widgetFor(*fixture.paperless), Qt::LeftButton);
    EXPECT_TRUE(fixture.paperless->isOn());

    // A blocking overlay over the window refuses the click like the drivers do.
    auto blocker = std::make_shared<View>();
    blocker->setBlocksInteractionBelow(true);
    fixture.window->addSubview(blocker);
    renderer.update();
    QTest::mouseClick(findWidget<QPushButton>(root, "Pay bill"), Qt::LeftButton);
    EXPECT_EQ(fixture.payTaps, 1);
}

// A double click on a button that opens a screen: the second click comes
// while the new screen is fresh, before a person could have seen it, and the
// control now under the pointer (the confirmation's OK at the place of Place
// order) is not pressed; a click once the screen has been in sight a moment
// is. A sheet or alert that comes up counts as a new screen too. The time a
// screen is fresh is the program's own, not one the test sets.
TEST_F(QtRendererTest, AClickOnAScreenJustComeIntoSightDoesNotActOnIt) {
    QtRenderer::setFreshScreenSeconds(shippedFreshScreenSeconds());
    int placed = 0;
    int confirmed = 0;
    int alertAnswered = 0;
    auto confirmation = std::make_shared<ViewController>();
    confirmation->setTitle("Order placed");
    auto ok = std::make_shared<Button>(Rect{20, 300, 300, 44});
    ok->setTitle("OK");
    ok->addAction(ControlEvent::touchUpInside, [&confirmed] { ++confirmed; });
    confirmation->view()->addSubview(ok);
    auto summary = std::make_shared<ViewController>();
    summary->setTitle("Order summary");
    auto place = std::make_shared<Button>(Rect{20, 300, 300, 44});
    place->setTitle("Place order");
    auto nav = NavigationController::make(summary);
    place->addAction(ControlEvent::touchUpInside, [&] {
        ++placed;
        nav->pushViewController(confirmation, false);
    });
    summary->view()->addSubview(place);
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    renderer.setAutoUpdate(true);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    loop->advance(1);
    qttest::settle();

    auto* placeButton = findWidget<QPushButton>(root, "Place order");
    ASSERT_TRUE(placeButton);
    const QPoint at = root->mapFromGlobal(placeButton->mapToGlobal(placeButton->rect().center()));
    QTest::mouseClick(root->childAt(at), Qt::LeftButton, {}, root->childAt(at)->mapFrom(root, at));
    loop->runUntilIdle();
    qttest::settle();
    ASSERT_EQ(placed, 1);
    ASSERT_TRUE(findWidget<QPushButton>(root, "OK")) << "the confirmation is in sight";
    loop->advance(0.1);
    QWidget* under = root->childAt(at);
    ASSERT_TRUE(under);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(root, at));
    loop->runUntilIdle();
    EXPECT_EQ(confirmed, 0) << "the second click of the double click does not press OK";
    loop->advance(0.3);
    under = root->childAt(at);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(root, at));
    loop->runUntilIdle();
    EXPECT_EQ(confirmed, 1) << "a click once the screen was in sight presses it";

    auto alert = AlertController::make("Leave?", "");
    alert->addAction(AlertAction::make("Stay", AlertAction::Style::cancel, [&](AlertAction&) { ++alertAnswered; }));
    confirmation->present(alert, false);
    loop->runUntilIdle();
    qttest::settle();
    auto* stay = findWidget<QPushButton>(root, "Stay");
    ASSERT_TRUE(stay);
    EXPECT_DOUBLE_EQ(root->property(QtRenderer::kScreenShownAtProperty).toDouble(),
                     Clock::current()->monotonicSeconds())
        << "the window tells when the screen in front came into sight";
    QTest::mouseClick(stay, Qt::LeftButton);
    loop->runUntilIdle();
    EXPECT_EQ(alertAnswered, 0) << "nor an alert's button the moment it came up";
    loop->advance(0.4);
    QTest::mouseClick(stay, Qt::LeftButton);
    loop->runUntilIdle();
    EXPECT_EQ(alertAnswered, 1);
}

// A read-only text that answers taps (small print whose whole text is a
// link) takes a click as a tap and says what it reads; a link inside a text
// opens through its delegate; a plain text's click runs nothing.
TEST_F(QtRendererTest, AClickOnAReadOnlyTextIsATapOnItOrOnItsLink) {
    struct Links : TextViewDelegate {
        std::vector<std::string> asked;
        bool textViewShouldInteractWithURL(TextView&, const std::string& link) override {
            asked.push_back(link);
            return false;
        }
    };
    auto whole = std::make_shared<TextView>();
    whole->setEditable(false);
    whole->setText("View agreement");
    int taps = 0;
    whole->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&taps](GestureRecognizer&) { ++taps; }));
    auto linked = std::make_shared<TextView>();
    linked->setEditable(false);
    AttributedString text("Read the terms before you agree.");
    text.addAttributes(*text.find("terms"), {.link = std::string()});
    linked->setAttributedText(text);
    auto links = std::make_shared<Links>();
    linked->setDelegate(links);
    auto plain = std::make_shared<TextView>();
    plain->setEditable(false);
    plain->setText("Nothing to open here.");
    auto stack = std::make_shared<StackView>();
    stack->setAxis(StackView::Axis::vertical);
    for (const auto& view : {whole, linked, plain}) stack->addArrangedSubview(view);
    auto window = qttest::windowShowing(stack, "Agreements");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(375, 700);
    root->show();
    qttest::settle();

    auto* wholeEdit = qobject_cast<QTextEdit*>(renderer.widgetFor(*whole));
    ASSERT_TRUE(wholeEdit);
    QTest::mouseClick(wholeEdit->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(wholeEdit->accessibleName(), "View agreement") << "a screen reader says what it reads";

    auto* linkedEdit = qobject_cast<QTextEdit*>(renderer.widgetFor(*linked));
    ASSERT_TRUE(linkedEdit);
    const QRect word = linkedEdit->cursorRect([&] {
        QTextCursor at(linkedEdit->document());
        at.setPosition(static_cast<int>(std::string("Read the t").size()));
        return at;
    }());
    QTest::mouseClick(linkedEdit->viewport(), Qt::LeftButton, {}, word.center());
    EXPECT_EQ(links->asked, std::vector<std::string>{""}) << "the text's own stretch, with no address of its own";
    // A click beside the link is no click on it.
    QTest::mouseClick(linkedEdit->viewport(), Qt::LeftButton, {}, QPoint(linkedEdit->viewport()->width() - 4, 4));
    EXPECT_EQ(links->asked.size(), 1u);

    auto* plainEdit = qobject_cast<QTextEdit*>(renderer.widgetFor(*plain));
    ASSERT_TRUE(plainEdit);
    QTest::mouseClick(plainEdit->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(links->asked.size(), 1u);
}

// A button's title goes on more lines when its row gives it less than one
// line's width, so that the row stays within the window; a title that fits
// keeps its one line, and a click on a wrapped button is still a tap.
// The screen alone in the window, drawn at 320 × 600.
std::unique_ptr<QtRenderer> shownAlone(const std::shared_ptr<Window>& window, const std::shared_ptr<ViewController>& screen) {
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto renderer = std::make_unique<QtRenderer>(window);
    renderer->widget()->resize(320, 600);
    renderer->widget()->show();
    qttest::settle();
    return renderer;
}

// A screen with parts hidden while it loads, as the welcome screen's: a card
// with a message and two buttons side by side, and a date in a row whose
// labels share its width in proportion to their texts.
struct HiddenWhileLoading {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 320, 600});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<StackView> column = std::make_shared<StackView>();
    std::shared_ptr<StackView> card = std::make_shared<StackView>();
    std::shared_ptr<Label> message = std::make_shared<Label>();
    std::shared_ptr<Button> retry = std::make_shared<Button>();
    std::shared_ptr<Label> date = std::make_shared<Label>();

    explicit HiddenWhileLoading(bool loading) {
        column->setAxis(StackView::Axis::vertical);
        column->setSpacing(8);
        auto help = std::make_shared<Button>();
        help->setTitle("Help");
        column->addArrangedSubview(help);
        card->setAxis(StackView::Axis::vertical);
        card->setSpacing(12);
        card->setLayoutMargins({16, 16, 16, 16});
        card->setCornerRadius(8);
        card->setBorderWidth(1);
        card->setBorderColor(qttest::rgb(0, 0, 200));
        card->setBackgroundColor(qttest::rgb(240, 240, 240));
        message->setNumberOfLines(0);
        message->setAttributedText(AttributedString("We can't reach MyVeltro right now."));
        card->addArrangedSubview(message);
        auto pair = std::make_shared<StackView>();
        pair->setAxis(StackView::Axis::horizontal);
        pair->setDistribution(StackView::Distribution::fillEqually);
        pair->setSpacing(12);
        retry->setTitle("Try again");
        auto signIn = std::make_shared<Button>();
        signIn->setTitle("Sign in");
        signIn->setAccessibilityHint("Signs in with your password");
        pair->addArrangedSubview(retry);
        pair->addArrangedSubview(signIn);
        card->addArrangedSubview(pair);
        column->addArrangedSubview(card);
        auto row = std::make_shared<StackView>();
        row->setAxis(StackView::Axis::horizontal);
        row->setDistribution(StackView::Distribution::fillProportionally);
        auto due = std::make_shared<Label>();
        due->setText("Due");
        date->setText("Monday, May 3, 2027");
        row->addArrangedSubview(due);
        row->addArrangedSubview(date);
        column->addArrangedSubview(row);
        screen->view()->addSubview(column);
        card->setHidden(loading);
        date->setHidden(loading);
    }

    void loaded() {
        card->setHidden(false);
        date->setHidden(false);
    }
};

// The names a screen reader meets in the window: those of what shows.
void spokenNames(QAccessibleInterface* at, std::vector<std::string>& names) {
    if (!at || at->state().invisible) return;
    if (const auto name = at->text(QAccessible::Name); !name.isEmpty()) names.push_back(name.toStdString());
    for (int i = 0; i < at->childCount(); ++i) spokenNames(at->child(i), names);
}

std::vector<std::string> spokenNames(QWidget* root) {
    std::vector<std::string> names;
    spokenNames(QAccessible::queryAccessibleInterface(root), names);
    return names;
}

// What Tab meets in the window, from no focus round to the first control
// again (the focus is taken away again at the end).
std::vector<std::string> tabRound(QWidget* root) {
    QApplication::setActiveWindow(root);
    EXPECT_TRUE(QTest::qWaitForWindowActive(root));
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    std::vector<std::string> met;
    QWidget* first = nullptr;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : root, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == first) break;
        if (!first) first = now;
        met.push_back(now->accessibleName().toStdString());
    }
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    qttest::settle();
    return met;
}

// A view hidden when its screen is first drawn gets no widgets below it (nor
// its own look and texts) until it shows, and then shows, reads and takes
// the keyboard exactly as it does on a screen that showed it from the start,
// its share of a row measured by what it shows.
TEST_F(QtRendererTest, AViewHiddenFromTheStartIsMadeAsItFirstShowsAndShowsAsIfShownFromTheStart) {
    HiddenWhileLoading fromTheStart(false);
    auto reference = shownAlone(fromTheStart.window, fromTheStart.screen);
    HiddenWhileLoading loading(true);
    auto renderer = shownAlone(loading.window, loading.screen);
    QWidget* root = renderer->widget();

    EXPECT_EQ(renderer->widgetFor(*loading.message), nullptr);
    EXPECT_EQ(renderer->widgetFor(*loading.retry), nullptr);
    const auto hiddenNames = spokenNames(root);
    EXPECT_EQ(std::count(hiddenNames.begin(), hiddenNames.end(), "Try again"), 0);
    EXPECT_EQ(std::count(hiddenNames.begin(), hiddenNames.end(), "Monday, May 3, 2027"), 0);
    {
        HiddenWhileLoading stillLoading(true);
        auto hidden = shownAlone(stillLoading.window, stillLoading.screen);
        EXPECT_EQ(tabRound(hidden->widget()), std::vector<std::string>{"Help"});
    }

    loading.loaded();
    renderer->update();
    qttest::settle();
    EXPECT_EQ(describeTree(*renderer, loading.column), describeTree(*reference, fromTheStart.column));
    EXPECT_EQ(qttest::pixels(root), qttest::pixels(reference->widget()));
    EXPECT_EQ(spokenNames(root), spokenNames(reference->widget()));
    const auto round = tabRound(root);
    EXPECT_EQ(round, (std::vector<std::string>{"Help", "Try again", "Sign in"}));
    EXPECT_EQ(round, tabRound(reference->widget()));
}

// A scrolling page whose segments, notice and card show once it has loaded,
// the card's rows each with a button beside its title hidden until the row
// has something to tell (as the cart's details): in the pass that shows them
// the page is laid out, named and gone round by Tab as it is when shown so
// from the start, before Qt's loop turns again.
TEST_F(QtRendererTest, APageFilledInAsItLoadsIsLaidOutWholeInThePassThatShowsIt) {
    struct Page {
        std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 320, 600});
        std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
        std::shared_ptr<StackView> column = std::make_shared<StackView>();
        std::shared_ptr<Label> notice = std::make_shared<Label>();
        std::shared_ptr<StackView> card = std::make_shared<StackView>();
        std::shared_ptr<SegmentedControl> segments =
            std::make_shared<SegmentedControl>(std::vector<std::string>{"Monthly", "Due today", "First month"});
        std::vector<std::shared_ptr<Button>> infos;

        explicit Page(bool loading) {
            auto scroll = std::make_shared<ScrollView>();
            column->setAxis(StackView::Axis::vertical);
            column->setSpacing(8);
            segments->setHidden(loading);
            column->addArrangedSubview(segments);
            notice->setNumberOfLines(0);
            notice->setText("Financing offers are subject to credit approval. A down payment may be required, and "
                            "your offer may differ from the one shown.");
            column->addArrangedSubview(notice);
            card->setAxis(StackView::Axis::vertical);
            card->setSpacing(12);
            for (const char* title : {"Monthly device credit", "Bring your number credit", "Trade-in credit"}) {
                auto row = std::make_shared<StackView>();
                row->setAxis(StackView::Axis::horizontal);
                row->setSpacing(8);
                auto name = std::make_shared<Label>();
                name->setNumberOfLines(0);
                name->setText(title);
                auto info = std::make_shared<Button>();
                info->setAccessibilityLabel("More information");
                info->setFixedWidth(20);
                info->setFixedHeight(20);
                info->setHidden(loading);
                row->addArrangedSubview(name);
                row->addArrangedSubview(info);
                card->addArrangedSubview(row);
                infos.push_back(info);
            }
            column->addArrangedSubview(card);
            auto done = std::make_shared<Button>();
            done->setTitle("Done");
            column->addArrangedSubview(done);
            scroll->addSubview(column);
            screen->view()->addSubview(scroll);
            notice->setHidden(loading);
            card->setHidden(loading);
        }

        void loaded() {
            segments->setHidden(false);
            notice->setHidden(false);
            card->setHidden(false);
            for (const auto& info : infos) info->setHidden(false);
        }
    };
    auto tabOrder = [](QWidget* root) {
        std::vector<std::string> names;
        for (QWidget* w : QtKeyboardFocus::controlsIn(root)) {
            names.push_back(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString());
        }
        return names;
    };
    Page fromTheStart(false);
    auto reference = shownAlone(fromTheStart.window, fromTheStart.screen);
    Page loading(true);
    auto renderer = shownAlone(loading.window, loading.screen);

    loading.loaded();
    renderer->update();
    EXPECT_EQ(describeTree(*renderer, loading.column), describeTree(*reference, fromTheStart.column));
    EXPECT_EQ(tabOrder(renderer->widget()), tabOrder(reference->widget()));
    EXPECT_EQ(tabOrder(renderer->widget()),
              (std::vector<std::string>{"Monthly", "Due today", "First month", "More information", "More information",
                                        "More information", "Done"}));
}

TEST_F(QtRendererTest, AButtonsTitleWrapsRatherThanWidenItsRow) {
    struct Case {
        const char* title;
        bool wraps;
    };
    for (const Case& c : {Case{"Change store", false},
                          Case{"Choose another store near you for the pickup of this order", true}}) {
        SCOPED_TRACE(c.title);
        auto window = std::make_shared<Window>(Rect{0, 0, 320, 600});
        auto screen = std::make_shared<ViewController>();
        auto row = std::make_shared<StackView>();
        row->setAxis(StackView::Axis::horizontal);
        row->setAlignment(StackView::Alignment::center);
        row->setSpacing(8);
        row->setLayoutMargins({0, 16, 0, 16});
        auto address = std::make_shared<Label>();
        address->setText("3100 N Clark St, Chicago, IL 60657");
        address->setNumberOfLines(0);
        auto change = std::make_shared<Button>();
        change->setTitle(c.title);
        int taps = 0;
        change->addAction(ControlEvent::touchUpInside, [&taps] { ++taps; });
        row->addArrangedSubview(address);
        row->addArrangedSubview(change);
        screen->view()->addSubview(row);
        auto renderer = shownAlone(window, screen);
        QWidget* root = renderer->widget();

        auto* button = findWidget<QPushButton>(root, c.title);
        ASSERT_TRUE(button);
        const QRect placed(button->mapTo(root, QPoint(0, 0)), button->size());
        EXPECT_LE(placed.right(), root->width()) << "the button stays within the window";
        EXPECT_GE(button->height(), button->heightForWidth(button->width())) << "every line of the title is shown";
        const int oneLine = QFontMetrics(button->font()).horizontalAdvance(button->text());
        EXPECT_EQ(button->width() < oneLine, c.wraps);
        const int oneLineHeight = QPushButton(button->text()).sizeHint().height();
        if (c.wraps) {
            EXPECT_GT(button->height(), oneLineHeight) << "it grew taller for its second line";
        }

        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() - 4));
        EXPECT_EQ(taps, 1);
    }
}

// A stack's subview that is not arranged stands at its frame, or, centred on
// the stack, at its frame's size wherever the layout put the stack.
TEST_F(QtRendererTest, AnUnarrangedSubviewStandsAtItsFrameOrCentredOnItsStack) {
    for (bool centred : {false, true}) {
        SCOPED_TRACE(centred ? "centred" : "at its frame");
        auto window = std::make_shared<Window>(Rect{0, 0, 320, 600});
        auto screen = std::make_shared<ViewController>();
        auto box = std::make_shared<StackView>();
        auto button = std::make_shared<Button>();
        button->setTitle("Repair");
        box->addArrangedSubview(button);
        auto spot = std::make_shared<View>(Rect{4, 6, 20, 10});
        spot->setBackgroundColor(Color::black());
        spot->setCentredInSuperview(centred);
        box->addSubview(spot);
        screen->view()->addSubview(box);
        auto renderer = shownAlone(window, screen);
        renderer->update();
        qttest::settle();
        QWidget* boxWidget = renderer->widgetFor(*box);
        QWidget* spotWidget = renderer->widgetFor(*spot);
        ASSERT_TRUE(boxWidget && spotWidget);
        EXPECT_EQ(spotWidget->parentWidget(), boxWidget);
        EXPECT_EQ(spotWidget->size(), QSize(20, 10));
        const QPoint expected = centred ? QPoint((boxWidget->width() - 20) / 2, (boxWidget->height() - 10) / 2)
                                        : QPoint(4, 6);
        EXPECT_EQ(spotWidget->pos(), expected);
    }
}

// A round view whose radius has a fraction (a circle of an odd number of
// points) is drawn round: its corner is the background, its side the border.
TEST_F(QtRendererTest, ACornerRadiusWithAFractionIsDrawnRound) {
    auto window = std::make_shared<Window>(Rect{0, 0, 320, 600});
    auto screen = std::make_shared<ViewController>();
    auto box = std::make_shared<StackView>();
    box->setFixedHeight(120);
    auto circle = std::make_shared<View>(Rect{0, 0, 109, 109});
    circle->setCornerRadius(54.5);
    circle->setBorderWidth(15);
    circle->setBorderColor(Color::black());
    box->addSubview(circle);
    screen->view()->addSubview(box);
    auto renderer = shownAlone(window, screen);
    renderer->update();
    qttest::settle();
    QWidget* drawn = renderer->widgetFor(*circle);
    ASSERT_TRUE(drawn);
    const QImage image = drawn->grab().toImage();
    EXPECT_NE(image.pixelColor(3, 3), QColor(Qt::black)) << "the corner is drawn square";
    EXPECT_EQ(image.pixelColor(2, image.height() / 2), QColor(Qt::black));
}

// A focused button is pressed by Return and Enter as by Space, in the screen
// and in the navigation bar.
TEST_F(QtRendererTest, ReturnPressesTheFocusedButton) {
    FixtureScreen fixture;
    int edits = 0;
    fixture.screen->navigationItem().setRightBarButtonItem(BarButtonItem::withTitle("Edit", [&edits] { ++edits; }));
    QtRenderer renderer(fixture.window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();
    for (const auto key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        const int before = fixture.payTaps;
        auto* pay = findWidget<QPushButton>(root, "Pay bill");
        ASSERT_TRUE(pay);
        pay->setFocus();
        QTest::keyClick(pay, key);
        loop->runUntilIdle();
        EXPECT_EQ(fixture.payTaps, before + 1);
        const int editsBefore = edits;
        auto* edit = findWidget<QPushButton>(root, "Edit");
        ASSERT_TRUE(edit);
        edit->setFocus();
        QTest::keyClick(edit, key);
        loop->runUntilIdle();
        EXPECT_EQ(edits, editsBefore + 1);
    }
}

// A bar button with a view of its own (an icon button) answers a click on its
// widget as tapBarButton() answers: the same road, refused the same way when
// the screen is not on top.
TEST_F(QtRendererTest, ABarButtonsOwnViewAnswersAClickInTheWindow) {
    FixtureScreen fixture;
    int opened = 0;
    auto icon = std::make_shared<Button>();
    icon->setAccessibilityLabel("Cart");
    icon->addAction(ControlEvent::touchUpInside, [&opened] { ++opened; });
    auto item = BarButtonItem::withCustomView(icon);
    fixture.screen->navigationItem().setRightBarButtonItem(item);
    QtRenderer renderer(fixture.window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();
    auto* widget = qobject_cast<QPushButton*>(renderer.widgetFor(*icon));
    ASSERT_TRUE(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
    loop->runUntilIdle();
    EXPECT_EQ(opened, 1) << UIDriver::lastResult().reason();
    ASSERT_TRUE(UIDriver::tapBarButton(item, fixture.screen).ok());
    EXPECT_EQ(opened, 2);
    // Under an alert neither road reaches it.
    fixture.screen->present(AlertController::make("Wait", "A moment."), false);
    loop->runUntilIdle();
    renderer.update();
    EXPECT_FALSE(UIDriver::tap(icon).ok());
    EXPECT_FALSE(UIDriver::tapBarButton(item, fixture.screen).ok());
    EXPECT_EQ(opened, 2);
}

// A bar button's own view whose widget the renderer makes anew while the bar
// stays (its old one let go, as a pass that parks and frees widgets does once
// a chooser over the screen closed) shows in the bar at its own size, beside
// the other items: its holder was laid out 0 px wide, the button out of sight.
TEST_F(QtRendererTest, ABarButtonsOwnViewGivenANewWidgetShowsInTheBarAtItsSize) {
    FixtureScreen fixture;
    auto chat = std::make_shared<Button>(Rect{0, 0, 25, 25});
    chat->setImage(Image::named("chat-icon-inactive"));
    chat->setAccessibilityLabel("Chat");
    fixture.screen->navigationItem().setRightBarButtonItems(
        {BarButtonItem::withTitle("Menu", [] {}), BarButtonItem::withCustomView(chat)});
    QtRenderer renderer(fixture.window);
    QWidget* root = renderer.widget();
    root->resize(375, 700);
    root->show();
    qttest::settle();
    QPointer<QWidget> first = renderer.widgetFor(*chat);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->isVisibleTo(root));
    const QSize size = first->size();
    ASSERT_GE(size.width(), 25);
    QPointer<QWidget> holder = first->parentWidget();
    ASSERT_TRUE(holder);

    delete first.data();
    renderer.update();
    qttest::settle();
    QWidget* again = renderer.widgetFor(*chat);
    ASSERT_TRUE(again);
    ASSERT_TRUE(holder) << "the bar was built anew; the widget was to be made anew in the same bar";
    EXPECT_EQ(again->parentWidget(), holder.data());
    EXPECT_TRUE(again->isVisibleTo(root));
    EXPECT_EQ(holder->size(), size) << "holder " << holder->width() << "x" << holder->height();
    EXPECT_EQ(again->geometry(), QRect(QPoint(0, 0), size))
        << "button at " << again->x() << "," << again->y() << " " << again->width() << "x" << again->height();
    const QRect inRoot(again->mapTo(root, QPoint(0, 0)), again->size());
    EXPECT_LE(inRoot.right(), root->width()) << "past the window's right edge";
}

TEST_F(QtRendererTest, UpdateTouchesOnlyWhatChangedAndFollowsNavigation) {
    FixtureScreen fixture;
    QtRenderer renderer(fixture.window);
    QWidget* root = renderer.widget();
    // Shown at a phone's width: the bar gives its title the room the window laid out.
    root->resize(390, 700);
    root->show();
    qttest::settle();
    const auto before = renderer.stats();
    renderer.update();
    EXPECT_EQ(renderer.stats().widgetsRefreshed, before.widgetsRefreshed) << "nothing changed, nothing refreshed";

    auto cell = fixture.table->cellForRow({0, 3});
    ASSERT_TRUE(cell);
    auto item = std::static_pointer_cast<ListRowItem>(fixture.manager->dataManager()->item({0, 3}));
    item->title = "Autopay is on";
    fixture.table->reloadRows({{0, 3}});
    renderer.update();
    EXPECT_TRUE(showsLabel(root, "Autopay is on"));
    EXPECT_LE(renderer.stats().widgetsRefreshed - before.widgetsRefreshed, 4u);
    EXPECT_EQ(renderer.stats().widgetsCreated, before.widgetsCreated) << "the reloaded row kept its widgets";

    auto detail = std::make_shared<BaseViewController>();
    detail->setTitle("Payment details");
    fixture.nav->pushViewController(detail, false);
    renderer.update();
    qttest::settle();
    EXPECT_TRUE(showsLabel(root, "Payment details"));
    auto* back = root->findChild<QPushButton*>("backButton");
    ASSERT_TRUE(back);
    // The back control is the application's arrow, big enough to aim at.
    EXPECT_FALSE(back->icon().isNull());
    EXPECT_FALSE(back->text().contains(QChar(0x2039)));
    EXPECT_GE(back->sizeHint().width(), 24);
    EXPECT_GE(back->sizeHint().height(), 24);
    back->click();
    renderer.update();
    EXPECT_EQ(fixture.nav->topViewController(), fixture.screen);
    EXPECT_TRUE(showsLabel(root, "Billing"));
}

// The bar's own controls are named in the device's language: the back control
// over an untitled screen and the "…" of the items that do not fit ("Back" and
// "More" on a Spanish screen).
TEST_F(QtRendererTest, TheBarsOwnControlsAreNamedInTheDevicesLanguage) {
    const struct {
        const char* language;
        const char* back;
        const char* more;
    } cases[] = {{"en-US", "Back", "More"}, {"es-US", "Atrás", "Más"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        auto device = DeviceInfo::current();
        device.preferredLanguages = {c.language};
        DeviceInfo::setCurrent(device);
        auto window = std::make_shared<Window>(Rect{0, 0, 240, 600});
        auto nav = NavigationController::make(std::make_shared<BaseViewController>());
        auto pushed = std::make_shared<BaseViewController>();
        std::vector<std::shared_ptr<BarButtonItem>> items;
        for (const char* name : {"Profile and menu", "Cart", "Chat with us"}) {
            items.push_back(BarButtonItem::withTitle(name, [] {}));
        }
        pushed->navigationItem().setRightBarButtonItems(items);
        nav->pushViewController(pushed, false);
        auto renderer = shownAlone(window, nav);
        renderer->widget()->resize(240, 600);
        qttest::settle();
        renderer->update();
        qttest::settle();
        auto* back = renderer->widget()->findChild<QPushButton*>("backButton");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->accessibleName().toStdString(), c.back);
        auto* more = renderer->widget()->findChild<QToolButton*>("barMoreButton");
        ASSERT_TRUE(more);
        EXPECT_EQ(more->accessibleName().toStdString(), c.more);
    }
    DeviceInfo::reset();
}

// A scroll view's refresh control in a shown window, where it is drawn as a button.
struct DrawnRefreshControl {
    explicit DrawnRefreshControl(const std::shared_ptr<RefreshControl>& shown)
        : control(shown), scroll(withControl(shown)), renderer(qttest::windowShowing(scroll, "Usage")) {
        renderer.widget()->show();
        qttest::settle();
    }
    static std::shared_ptr<ScrollView> withControl(const std::shared_ptr<RefreshControl>& shown) {
        auto view = std::make_shared<ScrollView>();
        view->setRefreshControl(shown);
        return view;
    }
    QPushButton* button() { return qobject_cast<QPushButton*>(renderer.widgetFor(*control)); }
    std::shared_ptr<RefreshControl> control;
    std::shared_ptr<ScrollView> scroll;
    QtRenderer renderer;
};

// Pull to refresh, drawn as a button over the scrolling content, says its
// words in the device's language, idle and while the content reloads: it said
// "Refresh" and "Refreshing…" on a Spanish desktop.
TEST_F(QtRendererTest, TheRefreshButtonSpeaksTheDevicesLanguage) {
    const struct {
        const char* language;
        const char* idle;
        const char* busy;
    } cases[] = {{"en-US", "Refresh", "Refreshing\u2026"}, {"es-US", "Actualizar", "Actualizando\u2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        auto device = DeviceInfo::current();
        device.preferredLanguages = {c.language};
        DeviceInfo::setCurrent(device);
        auto control = std::make_shared<RefreshControl>();
        DrawnRefreshControl drawn(control);
        auto* button = drawn.button();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text().toStdString(), c.idle);
        control->beginRefreshing();
        drawn.renderer.update();
        EXPECT_EQ(button->text().toStdString(), c.busy);
        EXPECT_FALSE(button->isEnabled());
        control->endRefreshing();
        drawn.renderer.update();
        EXPECT_EQ(button->text().toStdString(), c.idle);
    }
    DeviceInfo::reset();
}

// A refresh control given colours (the dark refresh panel's white on black)
// is drawn in them; one given none keeps the desktop's own button.
TEST_F(QtRendererTest, TheRefreshButtonIsDrawnInTheControlsColours) {
    const struct {
        const char* name;
        bool coloured;
    } cases[] = {{"white on black", true}, {"no colours of its own", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto control = std::make_shared<RefreshControl>();
        if (c.coloured) {
            control->setBackgroundColor(Color::black());
            control->setTintColor(Color::white());
        }
        DrawnRefreshControl drawn(control);
        auto* button = drawn.button();
        ASSERT_TRUE(button);
        const QImage image = button->grab().toImage();
        int black = 0;
        int white = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                black += pixel == QColor(Qt::black);
                white += pixel == QColor(Qt::white);
            }
        }
        const int all = image.width() * image.height();
        if (c.coloured) {
            EXPECT_GT(black, all / 2) << "the button's ground is black";
            EXPECT_GT(white, 0) << "its words are white";
        } else {
            EXPECT_LT(black, all / 2) << "the desktop's button is not black";
        }
    }
}

// A root screen that shows one of its children whole, as the application's
// root does during a cross-dissolve: the child coming in is held, not shown.
class DissolvingRoot : public ViewController {
public:
    std::shared_ptr<ViewController> shown;
    std::shared_ptr<ViewController> childShownWhole() const override { return shown; }
};

TEST_F(QtRendererTest, TheScreenComingInUnderADissolveIsDrawnAheadAndTakenUpWhenItShows) {
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    auto root = std::make_shared<DissolvingRoot>();
    auto leaving = std::make_shared<BaseViewController>();
    auto welcome = std::make_shared<Label>();
    welcome->setText("Welcome");
    leaving->view()->addSubview(welcome);
    root->addChild(leaving);
    root->shown = leaving;
    auto renderer = shownAlone(window, root);
    QWidget* top = renderer->widget();

    // Coming in: a screen in a navigation stack, its view loaded, a view of its own in its bar;
    // and one whose view is not loaded.
    auto coming = std::make_shared<BaseViewController>();
    auto greeting = std::make_shared<Label>();
    greeting->setText("Hi, Alex");
    coming->view()->addSubview(greeting);
    auto brand = std::make_shared<Label>();
    brand->setText("Veltro");
    coming->navigationItem().setLeftBarButtonItem(BarButtonItem::withCustomView(brand));
    auto stack = NavigationController::make(coming);
    auto notLoaded = std::make_shared<BaseViewController>();
    root->addChild(stack);
    root->addChild(notLoaded);
    renderer->update();
    QWidget* drawn = renderer->widgetFor(*greeting);
    QWidget* brandDrawn = renderer->widgetFor(*brand);
    ASSERT_NE(drawn, nullptr) << "the screen coming in is drawn while the dissolve runs";
    ASSERT_NE(brandDrawn, nullptr) << "so is its bar's own view";
    EXPECT_FALSE(drawn->isVisibleTo(top));
    EXPECT_FALSE(brandDrawn->isVisibleTo(top));
    EXPECT_TRUE(showsLabel(top, "Welcome"));
    EXPECT_FALSE(showsLabel(top, "Hi, Alex"));
    EXPECT_FALSE(notLoaded->isViewLoaded()) << "the renderer loads no screen's view";

    // The dissolve ends: the new chrome shows the widgets drawn ahead.
    const auto before = renderer->stats();
    root->shown = stack;
    leaving->removeFromParent();
    notLoaded->removeFromParent();
    renderer->update();
    qttest::settle();
    EXPECT_EQ(renderer->widgetFor(*greeting), drawn);
    EXPECT_EQ(renderer->widgetFor(*brand), brandDrawn);
    EXPECT_EQ(renderer->stats().widgetsCreated, before.widgetsCreated);
    EXPECT_GT(renderer->stats().chromeBuilds, before.chromeBuilds);
    EXPECT_TRUE(showsLabel(top, "Hi, Alex"));
    EXPECT_TRUE(showsLabel(top, "Veltro"));
    EXPECT_FALSE(showsLabel(top, "Welcome"));
}

// The bars of a screen coming in under a dissolve (its tab bar, its navigation
// bar) are built while the dissolve runs, and the window shows them as built
// once it ends; what changed of them in between (the bar's title, a bar
// button's spoken name, a tab's badge) shows all the same.
TEST_F(QtRendererTest, TheBarsOfAScreenComingInAreBuiltAheadAndShowWhatChangedBeforeItEnds) {
    struct Incoming {
        std::shared_ptr<BaseViewController> page = std::make_shared<BaseViewController>();
        std::shared_ptr<BarButtonItem> alerts = BarButtonItem::withTitle("Alerts", [] {});
        std::shared_ptr<NavigationController> home;
        std::shared_ptr<NavigationController> billing = NavigationController::make(std::make_shared<BaseViewController>());
        std::shared_ptr<TabBarController> tabs = std::make_shared<TabBarController>();
        Incoming() {
            auto greeting = std::make_shared<Label>();
            greeting->setText("Hi, Alex");
            page->view()->addSubview(greeting);
            page->navigationItem().setTitle("Home");
            page->navigationItem().setRightBarButtonItem(alerts);
            home = NavigationController::make(page);
            home->tabBarItem().title = "Dashboard";
            billing->tabBarItem().title = "Billing";
            tabs->setViewControllers({home, billing});
        }
    };
    const auto shownButton = [](QWidget* top, const QString& name) -> QPushButton* {
        for (auto* b : top->findChildren<QPushButton*>()) {
            if ((b->text() == name || b->accessibleName() == name) && b->isVisibleTo(top)) return b;
        }
        return nullptr;
    };
    const struct {
        const char* change;
        std::function<void(Incoming&)> make;
        std::function<bool(QWidget*)> shown;
        bool builtAheadShown;
    } cases[] = {
        {"nothing", [](Incoming&) {}, [&](QWidget* top) { return shownButton(top, "Dashboard") != nullptr; }, true},
        {"the bar's title", [](Incoming& in) { in.page->navigationItem().setTitle("My account"); },
         [](QWidget* top) { return showsLabel(top, "My account"); }, false},
        {"a bar button's spoken name", [](Incoming& in) { in.alerts->setAccessibilityLabel("Notifications"); },
         [&](QWidget* top) { return shownButton(top, "Notifications") != nullptr; }, false},
        {"a tab's badge", [](Incoming& in) { in.billing->tabBarItem().badgeValue = "2"; },
         [&](QWidget* top) { return shownButton(top, "Billing (2)") != nullptr; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
        auto root = std::make_shared<DissolvingRoot>();
        auto leaving = std::make_shared<BaseViewController>();
        root->addChild(leaving);
        root->shown = leaving;
        auto renderer = shownAlone(window, root);
        QWidget* top = renderer->widget();

        Incoming in;
        root->addChild(in.tabs);
        renderer->update();
        QPushButton* drawnTab = nullptr;
        for (auto* b : top->findChildren<QPushButton*>()) {
            if (b->text() == "Dashboard") drawnTab = b;
        }
        ASSERT_NE(drawnTab, nullptr) << "the tab bar is built while the dissolve runs";
        EXPECT_FALSE(drawnTab->isVisibleTo(top));
        QPointer<QPushButton> aheadTab = drawnTab;

        c.make(in);
        root->shown = in.tabs;
        leaving->removeFromParent();
        renderer->update();
        qttest::settle();
        EXPECT_TRUE(c.shown(top));
        EXPECT_TRUE(showsLabel(top, "Hi, Alex"));
        if (c.builtAheadShown) {
            EXPECT_EQ(shownButton(top, "Dashboard"), aheadTab.data()) << "the tab bar built ahead is the one shown";
        }
    }
}

// A tile that is one element for a screen reader lends its name to the views
// inside it; when the tile is named anew (a reused cell shows another filter),
// they are said by the new name, not the one it had when they were drawn.
TEST_F(QtRendererTest, ViewsInsideANamedElementFollowItsNewName) {
    auto tile = std::make_shared<View>();
    tile->setIsAccessibilityElement(true);
    tile->setAccessibilityLabel("All phones");
    auto inside = std::make_shared<View>();
    inside->setFixedHeight(40);
    tile->addSubview(inside);
    auto stack = std::make_shared<StackView>();
    stack->addArrangedSubview(tile);
    auto window = qttest::windowShowing(stack, "Shop");
    QtRenderer renderer(window);
    renderer.widget()->show();
    qttest::settle();
    QWidget* drawn = renderer.widgetFor(*inside);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->accessibleName(), "All phones");

    tile->setAccessibilityLabel("New arrivals");
    renderer.update();
    EXPECT_EQ(renderer.widgetFor(*inside)->accessibleName(), "New arrivals");
}

TEST_F(QtRendererTest, TextSizeChangeRerendersStyledText) {
    FixtureScreen fixture;
    QtRenderer renderer(fixture.window);
    QWidget* root = renderer.widget();
    QLabel* label = nullptr;
    for (auto* l : root->findChildren<QLabel*>()) {
        if (l->text() == "Welcome back") label = l;
    }
    ASSERT_TRUE(label);
    const int before = label->font().pixelSize();
    Screen::main()->setPreferredContentSizeCategory(ContentSizeCategory::accessibilityLarge);
    loop->runUntilIdle();
    renderer.update();
    EXPECT_GT(label->font().pixelSize(), before);
    Screen::main()->setPreferredContentSizeCategory(ContentSizeCategory::large);
    loop->runUntilIdle();
}

TEST_F(QtRendererTest, OutlineShowsTheSameScreenAsText) {
    FixtureScreen fixture;
    fixture.field->setSecureTextEntry(true);
    fixture.field->setText("4321");
    const auto outline = OutlineRenderer::render(*fixture.window);
    for (const auto* text : {"== Billing ==", "Your bill", "Balance | Includes taxes | $84.20 >", "[Pay bill]",
                             "<ZIP code: \u2022\u2022\u2022\u2022>", "(off) Paperless billing"}) {
        EXPECT_NE(outline.find(text), std::string::npos) << text << "\n" << outline;
    }
    EXPECT_EQ(outline.find("4321"), std::string::npos) << "a secret field never shows its text";
}

// Widgets are made inside their parent and shown once placed: none opens as a
// window of its own for a moment, and tearing down makes none a window again.
TEST_F(QtRendererTest, NoWidgetEverShowsAsAWindowOfItsOwn) {
    static std::vector<std::string> messages;
    messages.clear();
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        messages.push_back(text.toStdString());
    });
    struct WindowShows : QObject {
        QWidget* root = nullptr;
        int others = 0;
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::Show && object->isWidgetType()) {
                auto* w = static_cast<QWidget*>(object);
                if (w->isWindow() && w != root) ++others;
            }
            return false;
        }
    } shows;
    qApp->installEventFilter(&shows);
    {
        FixtureScreen fixture;
        auto rows = std::make_shared<TableView>();
        auto manager = std::make_shared<BaseListRowTableViewManager>();
        manager->setTableView(rows);
        manager->registerTableViewCell();
        std::vector<std::shared_ptr<ListRowItem>> items;
        for (int i = 0; i < 200; ++i) {
            items.push_back(ListRowItem::make({.id = std::to_string(i), .title = "Charge " + std::to_string(i),
                                               .template_ = ListRowCellIdentifier::LIST_ROW_CELL_01.identifier}));
        }
        manager->displayActionListRow({ListRowSection("", items)});
        auto stack = std::static_pointer_cast<StackView>(fixture.screen->view()->subviews().front());
        stack->addArrangedSubview(rows);
        QtRenderer renderer(fixture.window);
        shows.root = renderer.widget();
        renderer.widget()->show();
        qttest::settle();
        for (auto* bar : renderer.widget()->findChildren<QScrollBar*>()) bar->setValue(bar->maximum());
        qttest::settle();
        findWidget<QPushButton>(renderer.widget(), "Help")->click();
        renderer.update();
        qttest::settle();
        findWidget<QPushButton>(renderer.widget(), "Close")->click();
        loop->runUntilIdle();
        renderer.update();
        renderer.renderAll();
        qttest::settle();
        auto detail = std::make_shared<BaseViewController>();
        fixture.nav->pushViewController(detail, false);
        renderer.update();
        fixture.nav->popViewController(false);
        renderer.update();
        qttest::settle();
    }
    qttest::settle();
    qApp->removeEventFilter(&shows);
    qInstallMessageHandler(previous);
    EXPECT_EQ(shows.others, 0);
    for (const auto& m : messages) EXPECT_EQ(m.find("setParent"), std::string::npos) << m;
}

// Heights come from the views, not from the room the window has: every view
// keeps its height whether the window is short or tall.
TEST_F(QtRendererTest, ViewsKeepTheirHeightsAtEveryWindowHeight) {
    FixtureScreen fixture;
    auto stack = std::static_pointer_cast<StackView>(fixture.screen->view()->subviews().front());
    veltroui::StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    QtRenderer renderer(fixture.window);
    QWidget* root = renderer.widget();
    root->show();
    std::map<const View*, std::vector<int>> heights;
    for (int height : {560, 844, 1200}) {
        root->resize(390, height);
        qttest::settle();
        std::function<void(const std::shared_ptr<View>&)> measure = [&](const std::shared_ptr<View>& view) {
            if (auto* w = renderer.widgetFor(*view); w && w->isVisibleTo(root)) heights[view.get()].push_back(w->height());
            for (const auto& child : view->subviews()) measure(child);
        };
        for (const auto& child : fixture.screen->view()->subviews()) measure(child);
        EXPECT_GT(qttest::saveGrab(root, "fixture-at-height-" + std::to_string(height)), 1000u);
    }
    EXPECT_GT(heights.size(), 10u);
    for (const auto& [view, seen] : heights) {
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0], seen[1]) << "a " << typeid(*view).name();
        EXPECT_EQ(seen[1], seen[2]) << "a " << typeid(*view).name();
    }
}

// A screen presented over the current one (an action sheet, a bottom sheet)
// sits at the bottom at its own height; a full-screen one covers the window.
TEST_F(QtRendererTest, AScreenPresentedOverTheCurrentOneSitsAtTheBottomAtItsOwnHeight) {
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    auto screen = std::make_shared<ViewController>();
    screen->setTitle("Checkout");
    auto total = std::make_shared<Label>();
    total->setText("Order total $42.50");
    screen->view()->addSubview(total);
    window->setRootViewController(NavigationController::make(screen));
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();

    auto present = [&](ViewController::ModalPresentationStyle style, const std::string& heading) {
        auto presented = std::make_shared<ViewController>();
        presented->setModalPresentationStyle(style);
        auto label = std::make_shared<Label>();
        label->setText(heading);
        auto cancel = std::make_shared<Button>();
        cancel->setTitle("Cancel");
        presented->view()->addSubview(label);
        presented->view()->addSubview(cancel);
        screen->present(presented, false);
        loop->runUntilIdle();
        renderer.update();
        qttest::settle();
        return presented;
    };
    for (auto style : {ViewController::ModalPresentationStyle::overCurrentContext,
                       ViewController::ModalPresentationStyle::overFullScreen}) {
        auto sheet = present(style, "Pay with");
        auto* heading = qttest::findShown<QLabel>(root, "Pay with");
        auto* cancel = qttest::findShown<QPushButton>(root, "Cancel");
        ASSERT_TRUE(heading);
        ASSERT_TRUE(cancel);
        EXPECT_GT(heading->mapTo(root, QPoint(0, 0)).y(), root->height() / 2) << "as tall as its content";
        EXPECT_NEAR(cancel->mapTo(root, QPoint(0, cancel->height())).y(), root->height(), 2) << "anchored at the bottom";
        if (style == ViewController::ModalPresentationStyle::overCurrentContext) {
            EXPECT_GT(qttest::saveGrab(root, "sheet-over-screen"), 1000u);
        }
        sheet->dismiss(false);
        loop->runUntilIdle();
        renderer.update();
    }

    auto page = present(ViewController::ModalPresentationStyle::fullScreen, "Terms and conditions");
    auto* heading = qttest::findShown<QLabel>(root, "Terms and conditions");
    ASSERT_TRUE(heading);
    EXPECT_LT(heading->mapTo(root, QPoint(0, 0)).y(), root->height() / 4) << "a full-screen page starts at the top";
}

} // namespace qt_renderer_tests
