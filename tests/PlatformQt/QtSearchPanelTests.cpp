#include "QtRenderTestSupport.hpp"

#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewDataSource.hpp"
#include "Platform/UI/TableViewDelegate.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/Window.hpp"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace qt_search_panel_tests {

// The results: one row per place named, the tapped ones recorded.
class Places : public ViewController, public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<std::string> rows;
    std::vector<int> chosen;
    std::shared_ptr<TableView> table = std::make_shared<TableView>();

    int numberOfRowsInSection(TableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView&, const IndexPath& indexPath) override {
        auto cell = std::make_shared<TableViewCell>(TableViewCell::CellStyle::standard, "place");
        cell->textLabel()->setText(rows.at(static_cast<std::size_t>(indexPath.row)));
        return cell;
    }
    void didSelectRowAt(TableView&, const IndexPath& indexPath) override { chosen.push_back(indexPath.row); }

protected:
    void loadView() override {
        auto self = std::dynamic_pointer_cast<Places>(shared_from_this());
        table->setDataSource(self);
        table->setDelegate(self);
        setView(table);
    }
};

struct MapScreen {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<Places> places = std::make_shared<Places>();
    std::shared_ptr<SearchController> search = std::make_shared<SearchController>(places);

    MapScreen() {
        screen->setTitle("Choose a place");
        auto caption = std::make_shared<Label>();
        caption->setText("The map");
        screen->view()->addSubview(search->searchBar());
        screen->view()->addSubview(caption);
        screen->view()->addSubview(select);
        search->setContextScreen(screen);
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }
    // A person starts typing in the bar: the search hangs over the screen.
    void startSearch(QtRenderer& renderer) {
        ASSERT_TRUE(search->searchBar()->searchField()->becomeFirstResponder());
        search->searchBar()->searchField()->sendActions(ControlEvent::editingDidBegin);
        renderer.update();
        qttest::settle();
        ASSERT_TRUE(search->isActive());
    }
    // A control after the bar on the screen, where Tab goes on once past the search.
    std::shared_ptr<Button> select = [] {
        auto button = std::make_shared<Button>();
        button->setTitle("Select");
        return button;
    }();
    QLineEdit* field(QtRenderer& renderer) const {
        return qobject_cast<QLineEdit*>(renderer.widgetFor(*search->searchBar()->searchField()));
    }
};

using QtSearchPanelTest = qttest::QtWindowTest;

// The bar and its results hang from the top edge; Escape and a click on the
// dimmed part under the results end the search, a click on a result takes it,
// and Return takes the result the keys stand on, else the first listed (or,
// with none, ends the search).
TEST_F(QtSearchPanelTest, EscapeTheDimReturnAndAClickAnswerTheSearch) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool (*act)(QtRenderer&, MapScreen&);
        std::vector<int> chosen;
    };
    const Case cases[] = {
        {"Escape", {"60613"}, [](QtRenderer& r, MapScreen& m) {
             QTest::keyClick(m.field(r), Qt::Key_Escape);
             return true;
         }, {}},
        {"a click on the dim", {"60613"}, [](QtRenderer& r, MapScreen& m) {
             QWidget* root = r.widget();
             QWidget* below = root->childAt(root->width() / 2, root->height() - 20);
             if (!below) return false;
             QTest::mouseClick(below, Qt::LeftButton, {}, below->mapFrom(root, QPoint(root->width() / 2, root->height() - 20)));
             return true;
         }, {}},
        {"Return with results", {"60613", "60657"}, [](QtRenderer& r, MapScreen& m) {
             QTest::keyClick(m.field(r), Qt::Key_Return);
             return true;
         }, {0}},
        {"Return with none", {}, [](QtRenderer& r, MapScreen& m) {
             QTest::keyClick(m.field(r), Qt::Key_Return);
             return true;
         }, {}},
        // Down goes from the field through the results (staying on the last),
        // Up back; Return takes the result the keys stand on.
        {"Down, Down, Down and Return", {"60613", "60657"}, [](QtRenderer& r, MapScreen& m) {
             QTest::keyClick(m.field(r), Qt::Key_Down);
             for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) QTest::keyClick(QApplication::focusWidget(), key);
             return true;
         }, {1}},
        {"Down, Down, Up and Return", {"60613", "60657"}, [](QtRenderer& r, MapScreen& m) {
             QTest::keyClick(m.field(r), Qt::Key_Down);
             for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}) QTest::keyClick(QApplication::focusWidget(), key);
             return true;
         }, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapScreen fixture;
        fixture.places->rows = c.rows;
        QtRenderer renderer(fixture.window);
        renderer.widget()->show();
        qttest::settle();
        fixture.startSearch(renderer);
        ASSERT_TRUE(fixture.field(renderer));
        const QPoint barAt = fixture.field(renderer)->mapTo(renderer.widget(), QPoint(0, 0));
        EXPECT_LT(barAt.y(), 60) << "the bar stands at the top of the window";
        ASSERT_TRUE(c.act(renderer, fixture));
        renderer.update();
        qttest::settle();
        EXPECT_EQ(fixture.places->chosen, c.chosen);
        if (c.chosen.empty()) {
            EXPECT_FALSE(fixture.search->isActive()) << "the search ended";
        }
    }
}

// What has the keyboard's focus, said as a screen reader names it.
std::string focusedName() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return "(nothing)";
    auto* face = QAccessible::queryAccessibleInterface(focused);
    return face ? face->text(QAccessible::Name).toStdString() : "(no name)";
}

// Tab from the search's field goes on to the results shown, then past the
// search to the screen's next control (the search ends, its text kept),
// taking the result it leaves from, as a list of suggestions does: passing
// one on the way takes none. Shift+Tab from the field goes back past the
// search the same way. The field never takes the focus back by opening the
// search again.
TEST_F(QtSearchPanelTest, TabGoesOnFromTheFieldThroughTheResultsToTheScreen) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool backwards;
        std::vector<std::string> met;
        std::vector<int> chosen;
    };
    const Case cases[] = {
        {"Tab with results", {"60613", "60657"}, false, {"60613", "60657", "Select"}, {1}},
        {"Tab with none", {}, false, {"Select"}, {}},
        {"Shift+Tab", {"60613"}, true, {"Select"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapScreen fixture;
        fixture.places->rows = c.rows;
        QtRenderer renderer(fixture.window);
        showActive(renderer);
        // The field reached by Tab starts the search.
        fixture.field(renderer)->setFocus(Qt::TabFocusReason);
        refresh(renderer);
        ASSERT_TRUE(fixture.search->isActive());
        ASSERT_EQ(QApplication::focusWidget(), fixture.field(renderer));
        QTest::keyClicks(fixture.field(renderer), "606");
        refresh(renderer);
        std::vector<std::string> met;
        for (std::size_t i = 0; i < c.met.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), c.backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
            refresh(renderer);
            met.push_back(focusedName());
        }
        EXPECT_EQ(met, c.met);
        EXPECT_FALSE(fixture.search->isActive()) << "the search ended as the focus left it";
        EXPECT_EQ(fixture.search->searchBar()->text(), "606") << "what was typed stays";
        EXPECT_EQ(fixture.places->chosen, c.chosen) << "only the result Tab leaves the search from is taken";
    }
}

} // namespace qt_search_panel_tests
