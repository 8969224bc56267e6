// Every screen of the application's catalogue drawn in the window with the
// Sandbox's data, held to what a person needs of any screen: each control
// has a name a screen reader can say, the page scrolls to its end, and every
// button of the navigation bar answers a click on its widget.
#include "ScreenRenderTest.hpp"

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/Qt/QtNavigationBar.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include "tests/support/AccessibilitySweep.hpp"
#include "tests/support/SpokenNames.hpp"
#include "tests/support/TestRunner.hpp"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QLabel>
#include <QScrollBar>
#include <QStackedLayout>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QThreadPool>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace screen_catalogue_render_tests {

using veltro::testing::catalogueNames;
using veltro::testing::catalogueScreen;

using testsupport::spokenName;
using testsupport::unsayable;

// The view a widget shows, for a failure's message: its kind and identifier.
std::string boundViewFacts(QWidget* widget) {
    auto view = platform::QtViewAdapter::boundView(widget);
    if (!view) return {};
    const auto& shown = *view;
    return std::string(" (view ") + typeid(shown).name() + " \"" + view->accessibilityIdentifier() + "\")";
}

// Whether the widget, or a shown widget inside it, holds a text of its own.
bool showsText(QWidget* widget) {
    auto said = [](QWidget* w) {
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().trimmed().isEmpty()) return true;
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().trimmed().isEmpty()) return true;
        if (auto* text = qobject_cast<QTextEdit*>(w); text && !text->toPlainText().trimmed().isEmpty()) return true;
        if (auto* field = qobject_cast<QLineEdit*>(w);
            field && !(field->text().isEmpty() ? field->placeholderText() : field->text()).trimmed().isEmpty()) {
            return true;
        }
        auto view = platform::QtViewAdapter::boundView(w);
        auto text = std::dynamic_pointer_cast<platform::Label>(view);
        return text && !text->text().empty();
    };
    if (said(widget)) return true;
    for (auto* child : widget->findChildren<QWidget*>()) {
        if (child->isVisible() && said(child)) return true;
    }
    return false;
}

// Whether the widget, or a shown widget inside it, draws a picture.
bool showsPicture(QWidget* widget) {
    auto picture = [](QWidget* w) {
        return w->isVisible() && std::dynamic_pointer_cast<platform::ImageView>(platform::QtViewAdapter::boundView(w));
    };
    if (picture(widget)) return true;
    const auto inside = widget->findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(), picture);
}

// A tile a person clicks (a grid's or carousel's cell, a view that answers a
// tap) that shows pictures and no text: a screen reader has its name alone to say.
bool isPictureTile(QWidget* widget) {
    auto view = platform::QtViewAdapter::boundView(widget);
    const bool tile =
        view && (std::dynamic_pointer_cast<platform::CollectionViewCell>(view) || !view->gestureRecognizers().empty());
    return tile && !showsText(widget) && showsPicture(widget);
}

// What a person acts on: buttons of every kind, fields, and the widgets of
// the views that are controls.
bool isControl(QWidget* widget) {
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)) return true;
    // A control drawn as a group of buttons (a segmented control) is said by
    // its buttons, each named; the group itself carries only the value.
    if (!widget->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly).isEmpty()) return false;
    auto view = platform::QtViewAdapter::boundView(widget);
    return view && (std::dynamic_pointer_cast<platform::Control>(view) || std::dynamic_pointer_cast<platform::TextField>(view));
}

// The catalogue's screens drawn in a phone-sized window.
class CatalogueWindow : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
public:
    using RenderedScreenTest::draw;
    using RenderedScreenTest::renderer;
    using RenderedScreenTest::root;

    std::shared_ptr<platform::ViewController> open(const std::string& name) {
        auto screen = veltro::testing::openCatalogueScreen(*this, catalogueScreen(name));
        draw();
        return screen;
    }
    // The screen's widgets a person sees, the window's chrome included.
    std::vector<QWidget*> shownWidgets() {
        std::vector<QWidget*> shown;
        for (auto* w : root()->findChildren<QWidget*>()) {
            if (w->isVisibleTo(root())) shown.push_back(w);
        }
        return shown;
    }
    // The navigation bar of the screen on top: a screen presented over another
    // is drawn after it, so its bar comes last.
    platform::QtNavigationBar* topBar() {
        platform::QtNavigationBar* top = nullptr;
        for (auto* title : root()->findChildren<QWidget*>("navigationTitle")) {
            auto* bar = dynamic_cast<platform::QtNavigationBar*>(title->parentWidget());
            if (bar && bar->isVisibleTo(root())) top = bar;
        }
        return top;
    }
    // The areas a person can scroll down on the screen on top, outermost
    // first. A screen under a presented one or a sheet takes no scrolling.
    std::vector<QPointer<QAbstractScrollArea>> downwardScrolls() {
        std::vector<QPointer<QAbstractScrollArea>> areas;
        auto top = window->topViewController();
        QWidget* shown = top ? renderer->widgetFor(*top->view()) : nullptr;
        if (!shown) return areas;
        // A screen taller than the window that does not scroll itself (a table
        // as tall as its rows) is scrolled by the window: the nearest scroll area around it.
        for (QWidget* outer = shown->parentWidget(); outer && outer != root(); outer = outer->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(outer);
            if (!area) continue;
            if (area->isVisibleTo(root()) && area->verticalScrollBar()->maximum() > 0) areas.emplace_back(area);
            break;
        }
        for (auto* area : shown->findChildren<QAbstractScrollArea*>()) {
            if (area->isVisibleTo(root()) && area->verticalScrollBar()->maximum() > 0) areas.emplace_back(area);
        }
        return areas;
    }
    // Drags each area's bar to its end, as far as it goes once what comes into sight is drawn.
    void scrollEverythingDown() {
        for (const auto& area : downwardScrolls()) {
            for (int pass = 0; pass < 6 && area; ++pass) {
                area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
                draw();
            }
        }
    }
    // The screen on top's widget.
    QWidget* topScreenWidget() {
        auto top = window->topViewController();
        return top ? renderer->widgetFor(*top->view()) : nullptr;
    }
    // The part of the widget the window shows: its rectangle in the window,
    // cut by every widget it lies in (a scrolled area's viewport among them).
    QRect sightOf(QWidget* widget) {
        QRect seen(widget->mapTo(root(), QPoint()), widget->size());
        for (QWidget* outer = widget->parentWidget(); outer && outer != root(); outer = outer->parentWidget()) {
            seen &= QRect(outer->mapTo(root(), QPoint()), outer->size());
        }
        return seen & root()->rect();
    }
    bool wholeInSight(QWidget* widget) {
        return widget && !widget->size().isEmpty() && sightOf(widget) == QRect(widget->mapTo(root(), QPoint()), widget->size());
    }
    // Where a text box's last line that shows something ends, in the window.
    int lastLineBottom(QTextEdit* text) {
        QTextBlock block = text->document()->lastBlock();
        while (block.isValid() && block.text().trimmed().isEmpty() && block != text->document()->firstBlock()) {
            block = block.previous();
        }
        const QRectF line = text->document()->documentLayout()->blockBoundingRect(block);
        const int inViewport = static_cast<int>(std::ceil(line.bottom())) - text->verticalScrollBar()->value();
        return text->viewport()->mapTo(root(), QPoint(0, inViewport)).y();
    }
    struct Lowest {
        QWidget* widget = nullptr;
        int bottom = 0;      // where it ends, in the window
        int roomBottom = 0;  // where the room the window shows of the screen ends
    };
    // The lowest view the screen on top draws, once scrolled: one out of
    // sight sideways or above (a carousel's other pages, rows scrolled past)
    // is there to scroll back to; one below the screen's room is not.
    Lowest lowestView() {
        Lowest found;
        QWidget* screen = topScreenWidget();
        if (!screen) return found;
        found.roomBottom = sightOf(screen).bottom();
        const auto drawn = [this](QWidget* w) { return w->isVisibleTo(root()) && !w->size().isEmpty(); };
        std::vector<QWidget*> textBoxes;
        for (auto* w : screen->findChildren<QWidget*>()) {
            if (!drawn(w)) continue;
            // A text box draws its text: its room below the last line is none.
            if (std::any_of(textBoxes.begin(), textBoxes.end(), [w](QWidget* box) { return box->isAncestorOf(w); })) continue;
            QRect whole(w->mapTo(root(), QPoint()), w->size());
            if (auto* text = qobject_cast<QTextEdit*>(w)) {
                textBoxes.push_back(text);
                whole.setBottom(lastLineBottom(text));
            } else {
                // A view is what a widget of its own draws: a container's empty room below its last child is none.
                const auto kids = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
                if (std::any_of(kids.begin(), kids.end(), drawn)) continue;
            }
            if (sightOf(w).isEmpty() && whole.top() <= found.roomBottom) continue;
            if (whole.bottom() > found.bottom) found = {w, whole.bottom(), found.roomBottom};
        }
        return found;
    }
    // What a click may change that a person sees: the screen on top (pushed,
    // popped, presented), an alert, a sheet or menu over the window, the tab.
    std::string whatShows() {
        std::ostringstream shown;
        for (auto screen = window->rootViewController(); screen; screen = screen->presentedViewController()) {
            const auto& presented = *screen;
            shown << typeid(presented).name() << "@" << screen.get() << " ";
        }
        if (auto top = window->topViewController()) {
            const auto& onTop = *top;
            shown << "top " << typeid(onTop).name() << "@" << top.get();
            if (auto stack = top->navigationController()) shown << " in a stack of " << stack->viewControllers().size();
        }
        if (shownAlert()) shown << ", an alert";
        if (tabs) shown << ", tab " << tabs->selectedIndex();
        if (auto* popup = QApplication::activePopupWidget()) shown << ", a popup " << popup->metaObject()->className();
        for (auto* w : QApplication::topLevelWidgets()) {
            if (w != root() && w->isVisible()) shown << ", a window " << w->metaObject()->className() << "@" << w;
        }
        return shown.str();
    }
    // Nothing the window shows runs past its right edge: the chrome (bars,
    // tab bar) and the screens' widgets. A paged or sideways collection's
    // items beyond its own edge are there to swipe to; the collection itself fits.
    void expectNothingCutOffOnTheRight() {
        const int width = root()->width();
        for (auto* w : shownWidgets()) {
            if (w->size().isEmpty() || insideSidewaysScrolling(w)) continue;
            const int right = w->mapTo(root(), QPoint(w->width(), 0)).x();
            EXPECT_LE(right, width) << w->metaObject()->className() << " \"" << spokenName(w).toStdString() << "\""
                                    << boundViewFacts(w) << " ends at " << right << " px in a window " << width
                                    << " px wide";
        }
    }
    bool insideSidewaysScrolling(QWidget* w) {
        for (QWidget* outer = w->parentWidget(); outer && outer != root(); outer = outer->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(outer->parentWidget());
            if (!area || area->viewport() != outer) continue;
            auto view = platform::QtViewAdapter::boundView(area);
            auto scroll = std::dynamic_pointer_cast<platform::ScrollView>(view);
            if (std::dynamic_pointer_cast<platform::CollectionView>(view) || (scroll && scroll->isPagingEnabled())) return true;
        }
        return false;
    }
    // A person turns the mouse wheel over each area until it goes no further.
    void wheelEverythingDown() {
        for (const auto& area : downwardScrolls()) {
            for (int notch = 0; notch < 200 && area; ++notch) {
                const int before = area->verticalScrollBar()->value();
                const QPointF at = QRectF(area->viewport()->rect()).center();
                QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(area->viewport(), &wheel);
                draw();
                if (area && area->verticalScrollBar()->value() == before) break;
            }
        }
    }
    // The widget showing exactly this text (a label's, a button's).
    QWidget* shownWithText(const QString& text) {
        if (auto* label = qttest::findShown<QLabel>(root(), text)) return label;
        return qttest::findShown<QAbstractButton>(root(), text);
    }
    void expectSpokenNames(const std::string& where) {
        for (auto* w : shownWidgets()) {
            if (!isControl(w) && !isPictureTile(w)) continue;
            const QString name = spokenName(w);
            const auto what = where + ": " + w->metaObject()->className() + " \"" +
                              (qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text() : QString())
                                  .toStdString() +
                              "\" named \"" + name.toStdString() + "\"" + boundViewFacts(w);
            EXPECT_EQ(unsayable(name), "") << what;
        }
    }
};

// Screens that are shells drawing nothing of their own yet: there is no last
// view to find in sight. None now; a new shell joins here until it is built.
const std::set<std::string>& drawsNothingYet() {
    static const std::set<std::string> shells = {};
    return shells;
}

// One screen of the catalogue opened in the window, made outside any test:
// the state the checks of that screen start from. The checks of one screen
// share it: the runner makes it once and forks each check from it, so each
// still starts from the screen as it opened, in a process of its own.
class OpenedScreen : public CatalogueWindow {
public:
    // A key names the screen, and the window's width when it is not the usual one ("375 px:Dashboard").
    explicit OpenedScreen(std::string key) : key(std::move(key)) {}

    void prepare() {
        SetUp();
        if (HasFatalFailure()) return;
        std::string name = key;
        if (const auto px = key.find(" px:"); px != std::string::npos) {
            root()->resize(std::stoi(key.substr(0, px)), 760);
            name = key.substr(px + 4);
        }
        opened = open(name);
        if (!opened) ADD_FAILURE() << name << " did not open";
    }
    void finish() { TearDown(); }
    void TestBody() override {}

    const std::string key;
    std::shared_ptr<platform::ViewController> opened;
};

// The screen this process opened for its checks.
std::unique_ptr<OpenedScreen>& openedScreen() {
    static std::unique_ptr<OpenedScreen> screen;
    return screen;
}

// The screen a catalogue check starts from ("" for a test of another kind).
std::string openedScreenOf(const std::string& fullName) {
    static const std::string suite = "Catalogue/CatalogueRender.";
    if (fullName.rfind(suite, 0) != 0) return {};
    const auto slash = fullName.rfind('/');
    if (slash == std::string::npos || slash < suite.size()) return {};
    const std::string check = fullName.substr(suite.size(), slash - suite.size());
    const std::string screen = fullName.substr(slash + 1);
    return check == "TheScreenFollowsTheWindowsWidth" ? "375 px:" + screen : screen;
}

// Opens the screen of a key for the checks forked from this process; whether
// no other thread runs then, as the forks need. Drawing a large area fills it
// on Qt's global thread pool, whose threads then idle for half a minute: a
// fork copies none of them, so they end here, and the first fill in a check's
// process starts them anew.
bool openForTheForks(const std::string& key) {
    openedScreen() = std::make_unique<OpenedScreen>(key);
    openedScreen()->prepare();
    QThreadPool::globalInstance()->waitForDone(2000);
    return testsupport::TestRunner::awaitSingleThreaded(std::chrono::seconds(2));
}

const bool shared = testsupport::TestRunner::shareSetUp(openedScreenOf, [](const std::string& key) { openForTheForks(key); });

// A screen whose drawing fills on the pool leaves no thread once opened for
// its checks: they share its opening instead of each opening it alone.
TEST(CatalogueOpenedForTheForks, LeavesNoThreadRunning) {
    if (!testsupport::TestRunner::awaitSingleThreaded(std::chrono::milliseconds(0))) {
        GTEST_SKIP() << "run in a process another test left a thread in";
    }
    EXPECT_TRUE(openForTheForks("Welcome")) << "the opened screen left a thread running";
    openedScreen()->finish();
    openedScreen().reset();
}

class CatalogueRender : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string key = openedScreenOf(std::string(test->test_suite_name()) + "." + test->name());
        auto& screen = openedScreen();
        // Run alone, or in the runner's process: the check opens its screen itself.
        if (!screen || screen->key != key) {
            screen = std::make_unique<OpenedScreen>(key);
            screen->prepare();
        }
        ASSERT_TRUE(screen->opened) << key << " opened";
    }
    void TearDown() override {
        if (auto& screen = openedScreen()) {
            screen->finish();
            screen.reset();
        }
    }
    OpenedScreen& screen() { return *openedScreen(); }
};

TEST_P(CatalogueRender, EveryControlHasANameAScreenReaderCanSay) {
    auto& s = screen();
    s.expectSpokenNames("at the top");
    s.scrollEverythingDown();
    s.expectSpokenNames("at the end");
}

// What the screen reader hears wrong, one line each, for a failure's message.
std::string listed(const std::vector<testsupport::AccessibilityFinding>& found) {
    std::string all;
    for (const auto& finding : found) all += "\n  " + finding.control + ": " + finding.fault;
    return all;
}

TEST_P(CatalogueRender, EveryViewThatActsIsSaidAsAControlWithItsState) {
    auto& s = screen();
    for (const std::string where : {"at the top", "at the end"}) {
        if (where == "at the end") s.scrollEverythingDown();
        const auto found = testsupport::actingControlFindings(s.root());
        EXPECT_TRUE(found.empty()) << where << ":" << listed(found);
    }
}

// Three controls that share a name cannot be told apart by ear.
TEST_P(CatalogueRender, NoNameIsSaidOfThreeControls) {
    auto& s = screen();
    for (const std::string where : {"at the top", "at the end"}) {
        if (where == "at the end") s.scrollEverythingDown();
        const auto found = testsupport::sharedNameFindings(s.root());
        EXPECT_TRUE(found.empty()) << where << ":" << listed(found);
    }
}

// A control is heard once as the focus comes to it, not again as the group around it.
TEST_P(CatalogueRender, NoControlIsSaidAgainByWhatHoldsIt) {
    auto& s = screen();
    for (const std::string where : {"at the top", "at the end"}) {
        if (where == "at the end") s.scrollEverythingDown();
        const auto found = testsupport::repeatedNameFindings(s.root());
        EXPECT_TRUE(found.empty()) << where << ":" << listed(found);
    }
}

TEST_P(CatalogueRender, TheWindowIsNamedAfterTheScreenAndItsTitleIsAHeading) {
    auto& s = screen();
    const auto found = testsupport::titleFindings(s.root());
    EXPECT_TRUE(found.empty()) << listed(found);
}

TEST_P(CatalogueRender, NothingOfACoveredScreenIsHeard) {
    auto& s = screen();
    const auto found = testsupport::coveredFindings(s.root());
    EXPECT_TRUE(found.empty()) << listed(found);
}

// The screens a person cannot go back from that end no road, and why: each
// other one ends a road (the order placed, the payment made, the report sent).
const std::map<std::string, std::string>& screensWithoutABackThatEndNoRoad() {
    static const std::map<std::string, std::string> screens = {
        {"LocationPreference", "the first run's question: its answer goes on to the next page"},
        {"CartSummary", "the cart, left by its own buttons; the checkout goes on from it"},
        {"Chat", "the conversation, left by its own End; each agent line is told as it comes"},
        {"DeviceCarousel", "the device's pictures over its page, closed by their own Close"},
        {"WebView", "a page opened over a screen, closed by its own Close"},
    };
    return screens;
}

// A screen that ends a road tells a screen reader how it ended as it comes
// in: the reader is where the last key left it, and a page of thanks and
// numbers is otherwise only seen.
TEST_P(CatalogueRender, TheLastScreenOfARoadTellsHowItEnded) {
    auto& s = screen();
    const auto& opened = s.opened;
    if (!opened->navigationItem().hidesBackButton() || screensWithoutABackThatEndNoRoad().count(GetParam()) != 0) return;
    const auto told = platform::AccessibilityNotice::announcements();
    EXPECT_FALSE(told.empty()) << GetParam() << " ends a road (it has no way back) and tells nothing of how it ended";
}

TEST_P(CatalogueRender, ThePageScrollsToItsEndWithTheLastViewInSight) {
    auto& s = screen();
    s.scrollEverythingDown();
    for (const auto& area : s.downwardScrolls()) {
        ASSERT_TRUE(area);
        const QScrollBar* bar = area->verticalScrollBar();
        EXPECT_EQ(bar->value(), bar->maximum()) << "the window kept the scroll at the end";
    }
    // With or without an area to scroll, the screen's lowest view ends in
    // the room the window gives the screen: nothing lies below a person's reach.
    const auto lowest = s.lowestView();
    qttest::saveGrab(s.root(), "catalogue-" + GetParam() + "-end");
    if (drawsNothingYet().contains(GetParam())) {
        EXPECT_FALSE(lowest.widget) << GetParam() << " draws now: it leaves the list of screens that draw nothing";
        return;
    }
    ASSERT_TRUE(lowest.widget) << "the screen draws something";
    EXPECT_LE(lowest.bottom, lowest.roomBottom + 1)
        << "the last view (" << lowest.widget->metaObject()->className() << boundViewFacts(lowest.widget)
        << ") ends at " << lowest.bottom << " px, below the screen's room, which ends at " << lowest.roomBottom << " px";
}

// The owner's Dashboard (account 100000001, four lines) ends with the button
// that shows the other lines' cards and the family-line card: turned to its
// end with the mouse wheel, both are in sight.
class DashboardEnd : public CatalogueWindow {};

TEST_F(DashboardEnd, TheWheelBringsTheOtherDevicesAndTheFamilyLineIntoSight) {
    ASSERT_TRUE(open("Dashboard"));
    wheelEverythingDown();
    // The family-line card's title and subtitle are the Sandbox content's.
    for (const std::string& wanted : {veltro::getLocalizedString("Dashboard.LoadMoreDevices"), std::string("Add a family line"),
                                      std::string("Save when the family shares one plan")}) {
        const QString text = QString::fromStdString(wanted);
        QWidget* shown = shownWithText(text);
        ASSERT_TRUE(shown) << text.toStdString() << " is on the page";
        const QRect seen = sightOf(shown);
        EXPECT_TRUE(wholeInSight(shown)) << text.toStdString() << " at " << shown->mapTo(root(), QPoint()).y()
                                         << " px shows " << seen.height() << " of its " << shown->height() << " px";
    }
    qttest::saveGrab(root(), "catalogue-dashboard-wheeled-to-the-end");
}

// A bar item a person can press: one with an action, or whose own view is a
// control (a brand image beside the title is not one).
bool isPressable(const platform::BarButtonItem& item) {
    return item.hasAction() || std::dynamic_pointer_cast<platform::Control>(item.customView());
}

TEST_P(CatalogueRender, EveryButtonOfTheNavigationBarAnswersAClick) {
    auto& s = screen();
    auto top = s.window->topViewController();
    ASSERT_TRUE(top);
    std::size_t count = 0;
    for (const auto* items : {&top->navigationItem().leftBarButtonItems(), &top->navigationItem().rightBarButtonItems()}) {
        count += static_cast<std::size_t>(std::count_if(items->begin(), items->end(), [](const auto& item) { return isPressable(*item); }));
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The screen on top again, as it was opened.
        for (int step = 0; step < 6 && s.window->topViewController() != top; ++step) {
            auto shown = s.window->topViewController();
            if (auto presenting = shown->presentingViewController()) {
                presenting->dismiss(false);
            } else if (auto stack = shown->navigationController()) {
                stack->popViewController(false);
            }
            s.draw();
        }
        if (s.window->topViewController() != top) {
            // The click left the screen for good (a back item popped it): it is opened anew.
            ASSERT_TRUE(s.open(GetParam()));
            top = s.window->topViewController();
        }
        s.draw();
        auto* bar = s.topBar();
        ASSERT_TRUE(bar) << "the bar shows";
        const auto* title = bar->findChild<QWidget*>("navigationTitle");
        std::vector<QWidget*> buttons;
        for (auto* w : bar->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(s.root()) || w->objectName() == "backButton" || w == title || w == bar->moreButton()) continue;
            auto view = platform::QtViewAdapter::boundView(w);
            if (view ? static_cast<bool>(std::dynamic_pointer_cast<platform::Control>(view)) : qobject_cast<QAbstractButton*>(w) != nullptr) {
                buttons.push_back(w);
            }
        }
        // A bar item's own view may hold more widgets: the outermost of each is the button.
        std::erase_if(buttons, [&](QWidget* w) {
            return std::any_of(buttons.begin(), buttons.end(), [&](QWidget* other) { return other != w && other->isAncestorOf(w); });
        });
        std::sort(buttons.begin(), buttons.end(), [&](QWidget* a, QWidget* b) {
            return a->mapTo(s.root(), QPoint()).x() < b->mapTo(s.root(), QPoint()).x();
        });
        // The items that do not fit are entries of the "…" menu.
        QMenu* menu = bar->moreMenu();
        const auto entries = bar->moreButton()->isVisibleTo(s.root()) ? menu->actions() : QList<QAction*>();
        std::string found;
        for (auto* w : buttons) found += std::string(" ") + w->metaObject()->className() + " \"" + spokenName(w).toStdString() + "\"";
        for (auto* entry : entries) found += " menu \"" + entry->text().toStdString() + "\"";
        ASSERT_EQ(buttons.size() + static_cast<std::size_t>(entries.size()), count) << "every bar button of the screen shows:" << found;
        // The "…" menu's entries are read aloud as any bar button is.
        for (auto* entry : entries) {
            const QString said = entry->text().remove('&').trimmed();
            EXPECT_TRUE(unsayable(said).empty()) << "a \"…\" menu entry named \"" << said.toStdString() << "\"";
        }
        QString name;
        const std::string before = s.whatShows();
        platform::UIDriver::forgetLastResult();
        if (i < buttons.size()) {
            name = spokenName(buttons[i]);
            QTest::mouseClick(buttons[i], Qt::LeftButton, {}, buttons[i]->rect().center());
        } else {
            QTest::mouseClick(bar->moreButton(), Qt::LeftButton, {}, bar->moreButton()->rect().center());
            ASSERT_TRUE(menu->isVisible()) << "the \"…\" menu opens";
            QAction* entry = entries[static_cast<qsizetype>(i - buttons.size())];
            name = entry->text();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        }
        // The click's own answer, before what it set going acts further.
        const platform::DriverResult clicked = platform::UIDriver::lastResult();
        EXPECT_TRUE(clicked.ok()) << "the click on \"" << name.toStdString() << "\": " << clicked.reason();
        // What the click opens may wait for an answer or an animation on the virtual clock.
        s.loop->runUntilIdle();
        s.loop->advance(2.0);
        s.draw();
        qttest::saveGrab(s.root(), "catalogue-" + GetParam() + "-bar-button-" + std::to_string(i + 1));
        // What the click opened (an alert, a sheet, a screen) is read aloud as well.
        s.expectSpokenNames("after the click on \"" + name.toStdString() + "\"");
        EXPECT_NE(s.whatShows(), before) << "the click on \"" << name.toStdString() << "\" changed nothing a person sees: "
                                       << before;
    }
}

// The screen is as wide as the window, whatever width a person gives it: a
// screen never widens the window, and the navigation bar keeps each item it
// shows whole, the ones that do not fit in its "…" menu.
TEST_P(CatalogueRender, TheScreenFollowsTheWindowsWidth) {
    // Opened in a window 375 px wide.
    auto& s = screen();
    for (const int width : {375, 480, 375}) {
        SCOPED_TRACE(width);
        s.root()->resize(width, 760);
        s.draw();
        EXPECT_EQ(s.root()->width(), width);
        QWidget* bar = s.topBar();
        if (!bar) continue;
        const auto* title = bar->findChild<QWidget*>("navigationTitle");
        EXPECT_EQ(bar->width(), width);
        // The title reads whole: its items move into the "…" menu first.
        if (const auto* label = qobject_cast<const QLabel*>(title)) {
            EXPECT_EQ(label->text(), label->accessibleName()) << "the title is cut short";
        }
        for (auto* item : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!item->isVisibleTo(s.root()) || item == title) continue;
            EXPECT_GE(item->geometry().left(), 0) << spokenName(item).toStdString();
            EXPECT_LE(item->geometry().right(), bar->width() - 1) << spokenName(item).toStdString() << " is cut off";
        }
        s.expectNothingCutOffOnTheRight();
    }
    qttest::saveGrab(s.root(), "catalogue-" + GetParam() + "-narrow");
}

// A person goes from screen to screen in one window: the Dashboard, the
// Billing tab, a screen it pushes, back, and the Dashboard again. The window
// keeps the width it was given, and every screen fits in it.
class CatalogueRounds : public CatalogueWindow {};

TEST_F(CatalogueRounds, TheWindowKeepsItsWidthFromScreenToScreen) {
    constexpr int kWidth = 375;
    root()->resize(kWidth, 760);
    ASSERT_TRUE(open("Dashboard"));
    const auto step = [&](const std::string& where) {
        SCOPED_TRACE(where);
        draw();
        EXPECT_EQ(root()->width(), kWidth) << "the window's width after " << where;
        expectNothingCutOffOnTheRight();
        qttest::saveGrab(root(), "catalogue-round-" + where);
    };
    step("dashboard");
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(catalogueScreen("BillingLanding").open(*this));
        step("billing");
        ASSERT_TRUE(catalogueScreen("PaymentActivity").open(*this));
        step("payment-activity");
        ASSERT_TRUE(platform::UIDriver::goBack(selectedStack()).ok());
        loop->advance(1.0);
        step("billing-again");
        ASSERT_TRUE(catalogueScreen("Dashboard").open(*this));
        step("dashboard-again");
    }
}

// Every screen but the in-app web pages: their window widget starts the web
// engine, which this program does not run (run as root it refuses to start
// without flags that only PlatformQtWebTests gives it); the web page's
// widget has its tests there.
std::vector<std::string> screensWithoutTheWebEngine() {
    auto names = catalogueNames();
    std::erase(names, "WebView");
    std::erase(names, "SalesWebview");
    return names;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueRender, ::testing::ValuesIn(screensWithoutTheWebEngine()),
                         [](const auto& info) { return info.param; });

} // namespace screen_catalogue_render_tests
