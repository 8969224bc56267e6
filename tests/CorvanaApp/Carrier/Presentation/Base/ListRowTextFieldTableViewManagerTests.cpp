/*
 * Types into a real table of text-field rows and checks what the manager makes of each edit: the
 * pass it reports, the submit button, the error marks and the text kept in the row's item. Form
 * builds the table, shows it and records the callbacks, while CountingManager records each pass as
 * a pair of invalid and changed counts. An edit goes from the field to the item and its callback,
 * and a pass over the whole form then decides whether submit is enabled. Cells come and go with
 * scrolling, so the items, not the cells, carry the text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTextFieldTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "tests/support/ShownScreen.hpp"

namespace veltro {
namespace list_row_text_field_table_view_manager_tests {

using Kind = TextFieldValidationType::Kind;
using platform::UIDriver;

// The manager with the counts of every pass it reported.
class CountingManager : public ListRowTextFieldTableViewManager {
public:
    void userInputValidated(int invalidCount, int changedCount) override {
        // Recorded before the base class runs; the base call must stay, so that the manager's own
        // handling of the counts still happens.
        passes.emplace_back(invalidCount, changedCount);
        ListRowTextFieldTableViewManager::userInputValidated(invalidCount, changedCount);
    }
    std::vector<std::pair<int, int>> passes;
};

struct Row {
    Kind kind;
    // No value means that the row starts without any text.
    std::optional<std::string> start;
};

// A shown form table of text-field rows, short enough that only the first
// rows are on screen, with a submit button.
struct Form {
    explicit Form(const std::vector<Row>& rows) {
        // The cell types, the table and the submit button are all in place before the rows are
        // displayed, because displaying already needs them.
        InputListRowCells::registerAll();
        manager->setTableView(table);
        manager->registerTableViewCell();
        manager->setRightButton(submit);
        std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The callback captures this and the row's index, so a Form must stay where it was
            // built: a moved or copied one would leave the items writing to the old object.
            auto item = ListRowTextFieldItem::make(
                {.id = "row" + std::to_string(i),
                 .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_TEXT_FIELD_01.identifier,
                 .titleLabel = "Row " + std::to_string(i),
                 .textFieldText = rows[i].start,
                 .textFieldValidator = TextFieldValidationType::make(rows[i].kind),
                 .textFieldChanged = [this, i](const std::string& text) { heard.emplace_back(i, text); }});
            // The member keeps the text-field type for the tests; the local vector holds the same
            // objects as plain rows for the section.
            this->items.push_back(item);
            items.push_back(item);
        }
        manager->displayActionListRow({veltroui::ListRowSection("", items)}, shown.screen);
        // Reports that the cells are ready; a first pass has been recorded by the time the
        // constructor ends, which the first test relies on.
        manager->tableViewCellsDoneLoading();
    }
    std::shared_ptr<ValidatingField> field(int row) {
        // Scrolling comes first, because a row out of view has no cell. It can push other rows
        // out, so a field fetched earlier may no longer be on screen.
        table->scrollToRow({0, row});
        auto cell = std::dynamic_pointer_cast<ListRowTextField01TableViewCell>(table->cellForRow({0, row}));
        return cell ? cell->valueTextField() : nullptr;
    }

    // Members are initialised in the order they are declared: the loop comes first, and the table
    // and button have to exist before shown takes them.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<platform::TableView> table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 320, 200});
    std::shared_ptr<platform::Button> submit = std::make_shared<platform::Button>();
    testsupport::ShownScreen shown{table, submit};
    std::shared_ptr<CountingManager> manager = std::make_shared<CountingManager>();
    std::vector<std::shared_ptr<ListRowTextFieldItem>> items;
    std::vector<std::pair<std::size_t, std::string>> heard;
};

std::vector<Row> zipRows(int count) {
    std::vector<Row> rows;
    // The remainder keeps each value at five digits, so every row starts valid: row 29 gets 12349,
    // not six digits.
    for (int i = 0; i < count; ++i) rows.push_back({Kind::ZIP, "1234" + std::to_string(i % 10)});
    return rows;
}

// Submit needs no invalid row and a changed one, counted over every row of
// the form, also rows whose cells are scrolled away.
TEST(ListRowTextFieldTableViewManager, TheSubmitButtonFollowsEveryRowOfTheForm) {
    Form form(zipRows(30));
    ASSERT_FALSE(form.manager->passes.empty());
    // All rows are valid but none has changed, and that is not enough to enable submit.
    EXPECT_EQ(form.manager->passes.back(), std::make_pair(0, 0));
    EXPECT_FALSE(form.submit->isEnabled());

    auto first = form.field(0);
    ASSERT_TRUE(first);
    ASSERT_TRUE(UIDriver::replaceText(first, "54321").ok());
    EXPECT_EQ(form.manager->passes.back(), std::make_pair(0, 1));
    EXPECT_TRUE(form.submit->isEnabled());

    auto last = form.field(29);
    ASSERT_TRUE(last);
    EXPECT_FALSE(form.table->cellForRow({0, 0})) << "the first row is out of view";
    ASSERT_TRUE(UIDriver::replaceText(last, "99999").ok());
    EXPECT_EQ(form.manager->passes.back(), std::make_pair(0, 2)) << "the row out of view still counts as changed";
    // Leaves 9999, four digits: the row turns invalid but still counts as changed, so the pass
    // gives 1 and 2 and submit goes off.
    ASSERT_TRUE(UIDriver::deleteBackward(last).ok());
    EXPECT_EQ(form.manager->passes.back(), std::make_pair(1, 2));
    EXPECT_FALSE(form.submit->isEnabled());

    // Scrolls the first row back into view, where its cell has to be filled again from the item.
    form.field(0);
    EXPECT_EQ(form.field(0)->text(), "54321") << "the edit came back with its row";
}

// Typing goes into the field as typed and into the row's item; each edit
// reaches the item's callback once; a refused key changes nothing and runs
// no pass. A limit holds for the text with its blanks: a blank after a full
// ZIP code or security code is refused.
TEST(ListRowTextFieldTableViewManager, EachEditLandsOnceAndAsTyped) {
    Form form({{Kind::Name, std::nullopt}, {Kind::ZIP, "12345"}, {Kind::CVV, "1234"}});
    auto name = form.field(0);
    ASSERT_TRUE(UIDriver::typeText(name, "Ann Lee ").ok());
    EXPECT_EQ(name->text(), "Ann Lee ");
    EXPECT_EQ(form.items[0]->cachedTextFieldText, "Ann Lee ");
    EXPECT_EQ(name->text().find("\xC2\xA0"), std::string::npos) << "no no-break space is stored";
    // One callback for each of the eight typed characters, blanks included; the fourth one hears
    // "Ann " with its trailing blank.
    ASSERT_EQ(form.heard.size(), 8u);
    EXPECT_EQ(form.heard[3], std::make_pair(std::size_t{0}, std::string("Ann ")));
    EXPECT_EQ(form.heard.back(), std::make_pair(std::size_t{0}, std::string("Ann Lee ")));

    auto zip = form.field(1);
    // Editing starts before the counts are taken, so whatever the tap sets off is not mistaken for
    // an effect of the refused keys.
    ASSERT_TRUE(UIDriver::tap(zip).ok());
    const auto passes = form.manager->passes.size();
    const auto heard = form.heard.size();
    EXPECT_FALSE(UIDriver::typeText(zip, "7").ok()) << "five digits already";
    // The empty range at 0 inserts before the first digit, so a refusal is tested at the front as
    // well as at the end.
    EXPECT_FALSE(UIDriver::editText(zip, {0, 0}, "a").ok());
    EXPECT_FALSE(UIDriver::typeText(zip, " ").ok()) << "no blank after the five digits";
    EXPECT_FALSE(UIDriver::editText(zip, {0, 0}, " ").ok()) << "nor before them";
    EXPECT_EQ(zip->text(), "12345");
    EXPECT_EQ(form.items[1]->cachedTextFieldText, "12345");
    EXPECT_EQ(form.manager->passes.size(), passes);
    EXPECT_EQ(form.heard.size(), heard);

    ASSERT_TRUE(UIDriver::endEditing(zip).ok());
    EXPECT_EQ(form.heard.size(), heard) << "ending the editing is no edit";

    auto cvv = form.field(2);
    ASSERT_TRUE(UIDriver::tap(cvv).ok());
    EXPECT_FALSE(UIDriver::typeText(cvv, " ").ok()) << "four characters already";
    EXPECT_EQ(cvv->text(), "1234");
    EXPECT_EQ(form.heard.size(), heard);
}

// A row shows its mark only once its editing has ended once, unless the form
// checks from the start; a row's key is kept once.
TEST(ListRowTextFieldTableViewManager, MarksShowAfterTheFirstEditingOfARow) {
    for (bool checkUponLoading : {false, true}) {
        // Both rows start with too few digits, so the marks are held back by the rule on editing
        // and not by valid values.
        Form form({{Kind::ZIP, "12"}, {Kind::ZIP, "123"}});
        form.manager->setCheckTextFieldValidationUponLoading(checkUponLoading);
        // The form's first pass ran in the constructor, before the flag was set, so another one is
        // needed for the flag to show.
        form.manager->validateUserInput(true);
        auto first = form.field(0);
        auto second = form.field(1);
        EXPECT_EQ(first->showsErrorMark(), checkUponLoading);
        EXPECT_EQ(second->showsErrorMark(), checkUponLoading);
        EXPECT_FALSE(form.submit->isEnabled());

        // Makes 123, still too short: the mark stays away during typing and appears when the
        // editing ends.
        ASSERT_TRUE(UIDriver::typeText(first, "3").ok());
        EXPECT_FALSE(first->showsErrorMark()) << "no mark while typing";
        ASSERT_TRUE(UIDriver::endEditing(first).ok());
        EXPECT_TRUE(first->showsErrorMark());
        EXPECT_EQ(second->showsErrorMark(), checkUponLoading) << "the other row is still untouched";
        // Completes 12345, so ending the editing a second time clears the mark.
        ASSERT_TRUE(UIDriver::typeText(first, "45").ok());
        ASSERT_TRUE(UIDriver::endEditing(first).ok());
        EXPECT_FALSE(first->showsErrorMark());
        // The first row was edited twice and is listed once; the second was not edited and is
        // absent.
        EXPECT_EQ(form.manager->modifiedIndexPaths(), std::vector<std::string>{"0_0"});
    }
    // The separator keeps keys apart: without it, section 12 row 0 and section 1 row 20 would both
    // read 120.
    EXPECT_EQ(ListRowTextFieldTableViewManager::modifiedKey({12, 0}), "12_0");
    EXPECT_EQ(ListRowTextFieldTableViewManager::modifiedKey({1, 20}), "1_20");
}

// A phone number is grouped when its editing ends, and the row's item hears
// the grouped number once.
TEST(ListRowTextFieldTableViewManager, APhoneNumberIsGroupedWhenEditingEnds) {
    // Ten digits are grouped 3-3-4 and seven digits 3-4.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"5551234567", "555-123-4567"},
        {"5551234", "555-1234"},
    };
    for (const auto& [typed, grouped] : cases) {
        Form form({{Kind::PhoneNumber, std::nullopt}});
        auto phone = form.field(0);
        ASSERT_TRUE(UIDriver::typeText(phone, typed).ok()) << typed;
        ASSERT_TRUE(UIDriver::endEditing(phone).ok());
        EXPECT_EQ(phone->text(), grouped);
        EXPECT_EQ(form.items[0]->cachedTextFieldText, grouped);
        // One callback for each key and one for the grouping: ten digits give 11, seven give 8.
        EXPECT_EQ(form.heard.size(), typed.size() + 1);
        EXPECT_EQ(form.heard.back().second, grouped);
    }
}

// Keystrokes and ends of editing put the scroll view's inset back.
TEST(ListRowTextFieldTableViewManager, TheContentInsetGoesBackToZero) {
    Form form({{Kind::ZIP, std::nullopt}});
    auto scroll = std::make_shared<platform::ScrollView>();
    form.manager->setContentScrollView(scroll);
    auto zip = form.field(0);
    // The order matters: typing starts the editing that the second step ends.
    for (const auto& step : std::vector<std::function<bool()>>{
             [&] { return UIDriver::typeText(zip, "1").ok(); }, [&] { return UIDriver::endEditing(zip).ok(); }}) {
        // Set again before each step; otherwise the second would pass on the zero left by the
        // first.
        scroll->setContentInset({10, 0, 250, 0});
        ASSERT_TRUE(step());
        EXPECT_EQ(scroll->contentInset().bottom, 0.0);
        EXPECT_EQ(scroll->contentInset().top, 0.0);
    }
}

// Without data nothing is invalid or changed; a table of rows without text
// fields reports only to a listener the screen set.
TEST(ListRowTextFieldTableViewManager, FormsWithoutDataOrFieldsReportAsTheyShould) {
    auto loop = platform::TestRunLoop::install();
    auto empty = std::make_shared<CountingManager>();
    empty->validateUserInput(true);
    EXPECT_TRUE(empty->passes.empty()) << "no listener yet";
    // The manager listens to itself here, so that its recording override receives the pass.
    empty->setTextFieldValidationDelegate(empty);
    empty->validateUserInput(true);
    EXPECT_EQ(empty->passes, (std::vector<std::pair<int, int>>{{0, 0}}));
    // Zero invalid rows do not suffice, since nothing has changed either.
    EXPECT_FALSE(empty->rightButtonEnabled());
    EXPECT_TRUE(empty->isIndexPathValid({0, 0}));

    auto table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 320, 200});
    testsupport::ShownScreen shown(table);
    auto plain = std::make_shared<CountingManager>();
    plain->setTableView(table);
    plain->registerTableViewCell();
    plain->displayActionListRow(
        {veltroui::ListRowSection("", {veltroui::ListRowItem::make({.id = "a", .title = "", .subTitle = "not an e-mail"})})},
        shown.screen);
    plain->tableViewCellsDoneLoading();
    // Form sets no listener either, yet its passes arrive; without text fields the manager is not
    // made its own listener, and nothing is reported.
    EXPECT_TRUE(plain->passes.empty());
    EXPECT_FALSE(plain->textFieldValidationDelegate());
    // A row whose item gives no answer about its value counts as valid, whatever it holds.
    EXPECT_TRUE(plain->isIndexPathValid({0, 0}));
    EXPECT_TRUE(plain->getIndexPathsWithInvalidInputs(false).empty());
}

} // namespace list_row_text_field_table_view_manager_tests
} // namespace veltro
