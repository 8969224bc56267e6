#include <gtest/gtest.h>

#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetTest.hpp"

namespace veltro::testing {
namespace {

class SelectionPanelTest : public BottomSheetTest {
protected:
    static constexpr int kSingle = 2115;
    static constexpr int kMulti = 2116;

    // Apple (a), Banana (b, also Yellow), Cherry (c) and Damson (d, a text of
    // its own): rows 0, 2, 4 and 6, dividers between.
    static json fruits(int mode) {
        return dynamicForm(mode,
                           json::array({{{"label1", "Apple"}, {"value", "a"}},
                                        {{"label1", "Banana"}, {"label2", "Yellow"}, {"value", "b"}},
                                        {{"label1", "Cherry"}, {"description", "Red"}, {"value", "c"}},
                                        {{"label1", "Damson"}, {"label2", "Blue"}, {"text", "Sour"}, {"value", "d"}}}),
                           31, " Pick a fruit ");
    }
    std::shared_ptr<platform::TableView> table() const {
        return viewsOfKind<platform::TableView>(sheet->stackView()).at(0);
    }
    void choose(int row) {
        platform::UIDriver::selectRow(table(), {0, row});
        loop->runUntilIdle();
    }
    std::vector<int> checkedRows() const {
        std::vector<int> rows;
        for (int row = 0; row < table()->numberOfRows(0); ++row) {
            auto cell = table()->cellForRow({0, row});
            if (cell && cell->accessoryType() == platform::TableViewCell::AccessoryType::checkmark) rows.push_back(row);
        }
        return rows;
    }
    std::shared_ptr<platform::Button> submit() const { return button("ChatVirtualAgent.DynamicForms.ContinueButton"); }
};

TEST_F(SelectionPanelTest, MultipleSelectionSendsTheChosenValuesInTheFormsOrder) {
    ASSERT_TRUE(open(std::nullopt, fruits(kMulti)));
    EXPECT_EQ(sheet->titleLabel()->text(), " Pick a fruit ");
    EXPECT_EQ(table()->numberOfRows(0), 8);
    EXPECT_FALSE(submit()->isEnabled());
    choose(4);
    choose(0);
    EXPECT_EQ(checkedRows(), (std::vector<int>{0, 4}));
    choose(4);
    EXPECT_EQ(checkedRows(), (std::vector<int>{0}));
    choose(0);
    EXPECT_FALSE(submit()->isEnabled()) << "the last choice taken back";
    choose(4);
    choose(0);
    tap(submit());
    ASSERT_EQ(recorder->answers.size(), 1u);
    EXPECT_EQ(recorder->answers[0].formId, 31);
    EXPECT_EQ(recorder->answers[0].details, (FormDetails{{"Pick-a-fruit", "a,c"}}));
    EXPECT_EQ(recorder->answers[0].displayLabel, "Apple <br> Cherry");
}

// A divider between options is no option: a tap on it neither marks it nor
// counts as a choice, so Submit cannot send an empty answer.
TEST_F(SelectionPanelTest, ADividerIsNoChoice) {
    for (int mode : {kMulti, kSingle}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(open(std::nullopt, fruits(mode)));
        choose(1);
        EXPECT_TRUE(checkedRows().empty());
        EXPECT_FALSE(submit()->isEnabled());
        choose(2);
        choose(3);
        EXPECT_EQ(checkedRows(), (std::vector<int>{2}));
    }
}

// The customer's line is the choice's first label, and its second label under
// it when the item has one; its description and its button caption (a text
// of its own) stay out of it.
TEST_F(SelectionPanelTest, SingleSelectionSendsTheLastChoiceWithItsSecondLabel) {
    struct Case {
        int row;
        std::string value;
        std::string label;
    };
    for (const auto& c : {Case{2, "b", "Banana\n Yellow"}, Case{4, "c", "Cherry"}, Case{6, "d", "Damson\n Blue"}}) {
        SCOPED_TRACE(c.value);
        recorder->answers.clear();
        ASSERT_TRUE(open(std::nullopt, fruits(kSingle)));
        EXPECT_FALSE(submit()->isEnabled());
        choose(0);
        choose(c.row);
        EXPECT_EQ(checkedRows(), (std::vector<int>{c.row}));
        tap(submit());
        ASSERT_EQ(recorder->answers.size(), 1u);
        EXPECT_EQ(recorder->answers[0].details, (FormDetails{{"Pick-a-fruit", c.value}}));
        EXPECT_EQ(recorder->answers[0].displayLabel, c.label);
    }
}

// The form's own button titles stand in place of the application's; Cancel
// then tells the chat and sends nothing.
TEST_F(SelectionPanelTest, TheFormsOwnButtonTitlesAreShown) {
    auto form = fruits(kSingle);
    form["data"]["datapass"]["continue_button_title"] = "Send it";
    form["data"]["datapass"]["cancel_button_title"] = "Not now";
    ASSERT_TRUE(open(std::nullopt, form));
    EXPECT_FALSE(submit()) << "the application's title where the form has its own";
    auto send = button("Send it");
    auto notNow = button("Not now");
    ASSERT_TRUE(send);
    ASSERT_TRUE(notNow);
    EXPECT_FALSE(send->isEnabled());
    choose(0);
    EXPECT_TRUE(send->isEnabled());
    tap(notNow);
    EXPECT_EQ(recorder->cancels, 1);
    EXPECT_TRUE(recorder->answers.empty());
}

} // namespace
} // namespace veltro::testing
