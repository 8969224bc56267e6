// The rows of the lists on the application's screens, as the keyboard meets
// them: a row is a Tab stop when a tap on it does something, or when it shows
// a result to read (a caption and what it holds), and only then. A row the
// keyboard passes by, clicked, changes nothing on the screen; the rows a
// person is meant to act on are stops, the titles, notes and spacers around
// them are not.
#include "ScreenRenderTest.hpp"

#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtKeyboardFocus.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewController.hpp"
#include "VeltroUICommon/Cells/BaseTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace list_row_stops_render_tests {

// A row of a list on the screen, as drawn.
struct ShownRow {
    std::shared_ptr<platform::TableView> table;
    platform::IndexPath at;
    std::string id;
    std::string title;
    bool stop = false;
    // A stop to read, not to act on: the row shows a result.
    bool result = false;
    // A control inside the row (a switch, a field, a button) is a stop of its own.
    bool holdsAStop = false;
};

std::ostream& operator<<(std::ostream& out, const ShownRow& row) {
    return out << "[" << row.at.section << "," << row.at.row << "] \"" << row.id << "\" \"" << row.title << "\""
               << (row.result ? " result" : row.stop ? " stop" : " read");
}

class ListRowStops : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest>,
                     public ::testing::WithParamInterface<std::string> {
protected:
    // A window tall enough to show every row at once: a row out of sight is
    // passed by Tab only because it is out of sight.
    void SetUp() override {
        RenderedScreenTest::SetUp();
        renderer->widget()->resize(390, 4000);
    }
    std::shared_ptr<platform::ViewController> open(const std::string& name) {
        auto screen = veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen(name));
        draw();
        return screen;
    }

    // Every row of every list on the screen in front, each scrolled into
    // sight and drawn, with whether Tab stops at it.
    std::vector<ShownRow> rows() {
        std::vector<std::shared_ptr<platform::TableView>> tables;
        collectTables(topMost() ? topMost()->view() : nullptr, tables);
        std::vector<ShownRow> found;
        for (const auto& table : tables) {
            for (int section = 0; section < table->numberOfSections(); ++section) {
                for (int row = 0; row < table->numberOfRows(section); ++row) {
                    const platform::IndexPath at{section, row};
                    table->scrollToRow(at);
                    draw();
                    auto cell = table->cellForRow(at);
                    if (!cell) continue;
                    ShownRow shown;
                    shown.table = table;
                    shown.at = at;
                    if (auto listed = std::dynamic_pointer_cast<veltroui::BaseTableViewCell>(cell);
                        listed && listed->item()) {
                        shown.id = listed->item()->id;
                        shown.title = listed->item()->title.value_or("");
                    }
                    QWidget* widget = renderer->widgetFor(*cell);
                    shown.result = widget && widget->property(platform::QtAccessibleViews::kResultRow).toBool();
                    for (QWidget* stop : platform::QtKeyboardFocus::controlsIn(root())) {
                        if (stop == widget) shown.stop = true;
                        else if (widget && widget->isAncestorOf(stop)) shown.holdsAStop = true;
                    }
                    found.push_back(shown);
                }
            }
        }
        return found;
    }

    // What a person meets on the screen: the screen in front and each
    // control's name and state, in Tab's order.
    std::vector<std::string> whatShows() {
        draw();
        std::vector<std::string> seen{kindOf(topMost())};
        for (QWidget* stop : platform::QtKeyboardFocus::controlsIn(root())) {
            auto* face = QAccessible::queryAccessibleInterface(stop);
            if (!face) continue;
            const auto state = face->state();
            seen.push_back(face->text(QAccessible::Name).toStdString() + (state.checked ? " checked" : "") +
                           (state.disabled ? " disabled" : "") + (state.selected ? " selected" : ""));
        }
        return seen;
    }

private:
    static void collectTables(const std::shared_ptr<platform::View>& view,
                              std::vector<std::shared_ptr<platform::TableView>>& tables) {
        if (!view || view->isHidden()) return;
        if (auto table = std::dynamic_pointer_cast<platform::TableView>(view)) tables.push_back(table);
        for (const auto& sub : view->subviews()) collectTables(sub, tables);
    }
};

// A row the keyboard passes by, clicked, leaves the screen as it was: the
// same screen in front, every control with its name and state. A row whose
// tap does something and that the keyboard no longer reaches fails here.
TEST_P(ListRowStops, ARowTheKeyboardPassesByDoesNothingWhenClicked) {
    ASSERT_TRUE(open(GetParam()));
    const auto shown = rows();
    ASSERT_FALSE(shown.empty()) << "the screen shows a list";
    for (const auto& row : shown) {
        if (row.stop || row.holdsAStop) continue;
        SCOPED_TRACE(::testing::PrintToString(row));
        row.table->scrollToRow(row.at);
        const auto before = whatShows();
        auto cell = row.table->cellForRow(row.at);
        ASSERT_TRUE(cell);
        platform::UIDriver::tap(cell);
        ASSERT_EQ(whatShows(), before) << "a click on a row Tab passes by did something";
    }
}

// The rows of a screen, by their id or title: those Tab stops at to act,
// those it passes by, and those it stops at to read what they show.
struct ScreenRows {
    const char* screen;
    std::vector<std::string> stops;
    std::vector<std::string> read;
    std::vector<std::string> results = {};
};

const ScreenRows kScreenRows[] = {
    {"AccountLanding", {"profile", "PLANS_SERVICES", "ZUVA_PREFERENCE"}, {}},
    {"UsageLanding", {"plans", "PREVIOUS_USAGE"}, {"Your other data usage", "LIST_ROW_SPACER_01"}, {"Mobile Hotspot"}},
    {"SupportLanding", {"ABC_CTA", "CHAT", "TECH_EXPERT", "CALL_TECH_EXPERT", "FIND_STORE"}, {}},
    {"BillingLanding", {"AUTOPAY_ENROLL", "PAYMENT_METHOD_MANAGE", "BILL_PDF"}, {}},
    {"EBill", {"EBILL_METHOD", "LANGUAGE"}, {"LIST_ROW_DIVIDER_01", "LIST_ROW_SPACER_01"}},
    {"EBillOptions", {"PHONE_NUM_FIELD", "NEW_EMAIL"}, {"LIST_ROW_DIVIDER_01"}},
    {"EBillLanguage", {"ENGLISH", "Spanish"}, {"LIST_ROW_DIVIDER_01"}},
    // The notes around the two statements are text rows a tap would tick.
    {"CancelEBill", {"PAPER_BILL", "DETAILED_BILL"}, {" ", "LIST_ROW_DIVIDER_01"}},
    {"SelectPayment", {"PAYMENT_METHOD", "ADD_PAYMENT"}, {"LIST_ROW_SPACER_01", "LIST_ROW_DIVIDER_01"}},
    {"AutoPaySelectPayment", {"PAYMENT_METHOD", "ADD_PAYMENT_METHOD"}, {"1", "LIST_ROW_DIVIDER_01"}},
    {"SecurityQuestions", {"FIRST_PET", "FAVORITE_TEACHER"}, {"Choose a security question", "LIST_ROW_DIVIDER_01"}},
    {"ZuvaLeasePreference", {"UPGRADE", "BUY"}, {"DESCRIPTION", "LIST_ROW_SPACER_01"}},
    {"ContactSupport", {"BILLING", "DEVICE", "PLAN"}, {}},
    {"Subscribers", {"SUB-100000001-01", "SUB-100000001-04"}, {}},
    {"ReserveDeviceWall", {"QV-PHONE-X-128-BLUE", "QV-PHONE-MINI-64-RED"}, {"header"}},
    {"ManageReservation", {"FAQ"}, {"header", "description"}},
    // The old phone's upgrade is already under way: its row does nothing, and says so.
    {"ShoppingIntent", {"AAL", "SUB-100000001-01", "SUB-100000001-04"}, {"Header"}, {"SUB-100000001-03"}},
    {"ChatSurvey", {"10", "2", "9"}, {}},
    {"ZidizadeExperience", {"gps", "map", "Good", "Fair", "Poor"}, {"LIST_ROW_DIVIDER_01"}},
    {"EditBillingAddressConfirmation", {"0"}, {"Title", "ButtonsCell", "LIST_ROW_DIVIDER_01"}},
    // What the payment was: its number, amount, date and method, each with its caption.
    {"PaymentConfirmation", {}, {"Your payment was received.", "LIST_ROW_SPACER_01", "LIST_ROW_CELL_01"}, {"LIST_ROW_CELL_09"}},
};

class ScreenRowStops : public ListRowStops {};

// Tab stops at the rows a person acts on and at those that show a result, and passes by the rest.
TEST_P(ScreenRowStops, TabStopsAtTheRowsATapActsOnAndOnlyThere) {
    const auto& expected = *std::find_if(std::begin(kScreenRows), std::end(kScreenRows),
                                         [](const ScreenRows& rows) { return GetParam() == rows.screen; });
    ASSERT_TRUE(open(GetParam()));
    const auto shown = rows();
    const auto named = [](const ShownRow& row, const std::string& name) { return row.id == name || row.title == name; };
    const auto check = [&](const std::string& name, bool stop, bool result) {
        bool found = false;
        for (const auto& row : shown) {
            if (!named(row, name)) continue;
            found = true;
            EXPECT_EQ(row.stop, stop) << ::testing::PrintToString(row);
            EXPECT_EQ(row.result, result) << ::testing::PrintToString(row);
        }
        EXPECT_TRUE(found) << "no row \"" << name << "\" in " << ::testing::PrintToString(shown);
    };
    for (const auto& name : expected.stops) check(name, true, false);
    for (const auto& name : expected.read) check(name, false, false);
    for (const auto& name : expected.results) check(name, true, true);
}

std::vector<std::string> screensWithRows() {
    std::vector<std::string> names;
    for (const auto& rows : kScreenRows) names.emplace_back(rows.screen);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenRowStops, ::testing::ValuesIn(screensWithRows()),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(Screens, ListRowStops,
                         ::testing::Values("AccountLanding", "UsageLanding", "SupportLanding", "BillingLanding",
                                           "EBill", "EBillOptions", "EBillLanguage", "CancelEBill", "SelectPayment",
                                           "AutoPaySelectPayment", "SecurityQuestions", "ZuvaLeasePreference",
                                           "ContactSupport", "Subscribers", "ReserveDeviceWall", "PhoneWall",
                                           "ManageReservation", "ShoppingIntent", "ChatSurvey", "TermsAndConditions",
                                           "ZidizadeExperience", "FindStore"),
                         [](const auto& info) { return info.param; });

} // namespace list_row_stops_render_tests
