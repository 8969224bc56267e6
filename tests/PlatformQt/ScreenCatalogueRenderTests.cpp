// Every screen of the application's catalogue drawn in the window with the
// Sandbox's data, held to what a person needs of any screen: each control
// has a name a screen reader can say, the page scrolls to its end, and every
// button of the navigation bar answers a click on its widget.
#include "ScreenRenderTest.hpp"

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/Qt/QtNavigationBar.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace screen_catalogue_render_tests {

using veltro::testing::catalogueNames;
using veltro::testing::catalogueScreen;

// What Qt's accessibility gives a screen reader as the widget's name.
QString spokenName(QWidget* widget) {
    auto* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// A name that only says a state ("off", "Has items") names nothing.
bool isStateOnly(const QString& name) {
    static const std::set<QString> states = {"on",      "off",      "checked", "unchecked", "selected", "not selected",
                                             "enabled", "disabled", "empty",   "has items", "expanded", "collapsed",
                                             "unavailable", "chat in progress"};
    return states.contains(name.toLower());
}

// A name of arrows and signs only ("‹", "…") says nothing aloud.
bool isGlyphOnly(const QString& name) {
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The view a widget shows, for a failure's message: its kind and identifier.
std::string boundViewFacts(QWidget* widget) {
    auto view = platform::QtViewAdapter::boundView(widget);
    if (!view) return {};
    return std::string(" (view ") + typeid(*view).name() + " \"" + view->accessibilityIdentifier() + "\")";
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

class CatalogueRender : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest>,
                        public ::testing::WithParamInterface<std::string> {
protected:
    std::shared_ptr<platform::ViewController> open() {
        auto screen = veltro::testing::openCatalogueScreen(*this, catalogueScreen(GetParam()));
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
    void expectSpokenNames(const std::string& where) {
        for (auto* w : shownWidgets()) {
            if (!isControl(w)) continue;
            const QString name = spokenName(w);
            const auto what = where + ": " + w->metaObject()->className() + " \"" +
                              (qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text() : QString())
                                  .toStdString() +
                              "\" named \"" + name.toStdString() + "\"" + boundViewFacts(w);
            EXPECT_FALSE(name.isEmpty()) << what;
            EXPECT_FALSE(isStateOnly(name)) << what;
            EXPECT_FALSE(!name.isEmpty() && isGlyphOnly(name)) << what;
        }
    }
};

TEST_P(CatalogueRender, EveryControlHasANameAScreenReaderCanSay) {
    ASSERT_TRUE(open());
    expectSpokenNames("at the top");
    scrollEverythingDown();
    expectSpokenNames("at the end");
}

TEST_P(CatalogueRender, ThePageScrollsToItsEndWithTheLastViewInSight) {
    ASSERT_TRUE(open());
    scrollEverythingDown();
    for (const auto& area : downwardScrolls()) {
        ASSERT_TRUE(area);
        const QScrollBar* bar = area->verticalScrollBar();
        EXPECT_EQ(bar->value(), bar->maximum()) << "the window kept the scroll at the end";
        // The lowest thing drawn in the area ends inside its room.
        QWidget* viewport = area->viewport();
        int lowest = 0;
        std::string lowestName;
        for (auto* w : viewport->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(root()) || w->height() == 0) continue;
            const int bottom = w->mapTo(viewport, QPoint(0, w->height())).y();
            if (bottom > lowest) {
                lowest = bottom;
                lowestName = w->metaObject()->className();
            }
        }
        EXPECT_LE(lowest, viewport->height() + 1) << "the last view (" << lowestName << ") is in sight";
    }
    qttest::saveGrab(root(), "catalogue-" + GetParam() + "-end");
}

// A bar item a person can press: one with an action, or whose own view is a
// control (a brand image beside the title is not one).
bool isPressable(const platform::BarButtonItem& item) {
    return item.hasAction() || std::dynamic_pointer_cast<platform::Control>(item.customView());
}

TEST_P(CatalogueRender, EveryButtonOfTheNavigationBarAnswersAClick) {
    auto screen = open();
    ASSERT_TRUE(screen);
    auto top = window->topViewController();
    ASSERT_TRUE(top);
    std::size_t count = 0;
    for (const auto* items : {&top->navigationItem().leftBarButtonItems(), &top->navigationItem().rightBarButtonItems()}) {
        count += static_cast<std::size_t>(std::count_if(items->begin(), items->end(), [](const auto& item) { return isPressable(*item); }));
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The screen on top again, as it was opened.
        for (int step = 0; step < 6 && window->topViewController() != top; ++step) {
            auto shown = window->topViewController();
            if (auto presenting = shown->presentingViewController()) {
                presenting->dismiss(false);
            } else if (auto stack = shown->navigationController()) {
                stack->popViewController(false);
            }
            draw();
        }
        if (window->topViewController() != top) {
            // The click left the screen for good (a back item popped it): it is opened anew.
            ASSERT_TRUE(open());
            top = window->topViewController();
        }
        draw();
        auto* bar = topBar();
        ASSERT_TRUE(bar) << "the bar shows";
        const auto* title = bar->findChild<QWidget*>("navigationTitle");
        std::vector<QWidget*> buttons;
        for (auto* w : bar->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(root()) || w->objectName() == "backButton" || w == title || w == bar->moreButton()) continue;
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
            return a->mapTo(root(), QPoint()).x() < b->mapTo(root(), QPoint()).x();
        });
        // The items that do not fit are entries of the "…" menu.
        QMenu* menu = bar->moreMenu();
        const auto entries = bar->moreButton()->isVisibleTo(root()) ? menu->actions() : QList<QAction*>();
        std::string found;
        for (auto* w : buttons) found += std::string(" ") + w->metaObject()->className() + " \"" + spokenName(w).toStdString() + "\"";
        for (auto* entry : entries) found += " menu \"" + entry->text().toStdString() + "\"";
        ASSERT_EQ(buttons.size() + static_cast<std::size_t>(entries.size()), count) << "every bar button of the screen shows:" << found;
        QString name;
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
        loop->runUntilIdle();
        EXPECT_TRUE(platform::UIDriver::lastResult().ok())
            << "the click on \"" << name.toStdString() << "\": " << platform::UIDriver::lastResult().reason();
    }
}

// The screen is as wide as the window, whatever width a person gives it: a
// screen never widens the window, and the navigation bar keeps each item it
// shows whole, the ones that do not fit in its "…" menu.
TEST_P(CatalogueRender, TheScreenFollowsTheWindowsWidth) {
    root()->resize(375, 760);
    ASSERT_TRUE(open());
    for (const int width : {375, 480, 375}) {
        SCOPED_TRACE(width);
        root()->resize(width, 760);
        draw();
        EXPECT_EQ(root()->width(), width);
        QWidget* bar = topBar();
        if (!bar) continue;
        const auto* title = bar->findChild<QWidget*>("navigationTitle");
        EXPECT_EQ(bar->width(), width);
        for (auto* item : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!item->isVisibleTo(root()) || item == title) continue;
            EXPECT_GE(item->geometry().left(), 0) << spokenName(item).toStdString();
            EXPECT_LE(item->geometry().right(), bar->width() - 1) << spokenName(item).toStdString() << " is cut off";
        }
    }
    qttest::saveGrab(root(), "catalogue-" + GetParam() + "-narrow");
}

// Every screen but the in-app web page: its window widget starts the web
// engine, which this program does not run (run as root it refuses to start
// without flags that only PlatformQtWebTests gives it); the web page's
// widget has its tests there.
std::vector<std::string> screensWithoutTheWebEngine() {
    auto names = catalogueNames();
    std::erase(names, "WebView");
    return names;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueRender, ::testing::ValuesIn(screensWithoutTheWebEngine()),
                         [](const auto& info) { return info.param; });

} // namespace screen_catalogue_render_tests
