#include <gtest/gtest.h>

#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetTest.hpp"

namespace veltro::testing {
namespace {

class TwoChoicePanelTest : public BottomSheetTest {
protected:
    std::shared_ptr<platform::TableView> table() const {
        auto tables = viewsOfKind<platform::TableView>(sheet->stackView());
        return tables.empty() ? nullptr : tables[0];
    }
    platform::DriverResult choose(int row) {
        auto result = platform::UIDriver::selectRow(table(), {0, row});
        loop->runUntilIdle();
        return result;
    }
    std::shared_ptr<platform::Button> continueButton() const {
        return button("ChatVirtualAgent.DynamicForms.ContinueButton");
    }
};

TEST_F(TwoChoicePanelTest, TheFirstChoiceEnablesContinueWhichSendsTheLastChosenRowsId) {
    struct Case {
        int form;
        std::string first, second;  // the titles shown
        std::string key;
        std::string lastId;  // the id of the second row
    };
    const Case cases[] = {
        {2092, "Payment method", "Payment amount", "payment_method_or_amount", "Amount"},
        {2108, "Authorize", "Edit", "Authorize_Edit", "Edit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        recorder->answers.clear();
        ASSERT_TRUE(open(c.form));
        ASSERT_TRUE(table());
        ASSERT_EQ(table()->numberOfRows(0), 3);
        EXPECT_TRUE(platform::UIDriver::findText<platform::View>(sheet->view()->window(), c.first));
        EXPECT_TRUE(platform::UIDriver::findText<platform::View>(sheet->view()->window(), c.second));
        EXPECT_FALSE(continueButton()->isEnabled());
        // The divider between the choices takes no choice.
        choose(1);
        EXPECT_FALSE(continueButton()->isEnabled());
        EXPECT_TRUE(choose(0));
        EXPECT_TRUE(continueButton()->isEnabled());
        EXPECT_TRUE(choose(2));
        choose(1);
        EXPECT_TRUE(continueButton()->isEnabled());
        EXPECT_TRUE(tap(continueButton()));
        EXPECT_FALSE(sheetShown());
        ASSERT_EQ(recorder->answers.size(), 1u);
        EXPECT_EQ(recorder->answers[0].formId, c.form);
        EXPECT_EQ(recorder->answers[0].details, (FormDetails{{c.key, c.lastId}}));
        EXPECT_EQ(recorder->answers[0].displayLabel, c.lastId);
    }
}

TEST_F(TwoChoicePanelTest, CancelSendsNothing) {
    ASSERT_TRUE(open(2108));
    choose(0);
    tap(button("ChatVirtualAgent.DynamicForms.CancelButton"));
    EXPECT_TRUE(recorder->answers.empty());
    EXPECT_EQ(recorder->cancels, 1);
}

} // namespace
} // namespace veltro::testing
