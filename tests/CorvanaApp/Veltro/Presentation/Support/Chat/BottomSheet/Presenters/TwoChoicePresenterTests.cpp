/*
 * Checks the forms that offer two choices in a table, in English and in Spanish. A test first sets
 * the language where the titles matter, then opens a form, selects rows and presses Continue or
 * Cancel. What the recorder receives has two sides: the details carry the id of the chosen row
 * whatever the language, and the label carries the words for the conversation. Setting the
 * language must come before opening the sheet, whose titles are then looked for in its window.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DeviceInfo.hpp"

#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetTest.hpp"

namespace veltro::testing {
namespace {

class TwoChoicePanelTest : public BottomSheetTest {
protected:
    // Takes the first table found in the sheet's stack, or null when there is none; the first test
    // asserts on it before reading rows.
    std::shared_ptr<platform::TableView> table() const {
        auto tables = viewsOfKind<platform::TableView>(sheet->stackView());
        return tables.empty() ? nullptr : tables[0];
    }
    // Rows count the divider: 0 is the first choice, 1 the divider, 2 the second choice. The
    // driver's result is kept from before the loop runs, so it tells whether the selection itself
    // was accepted.
    platform::DriverResult choose(int row) {
        auto result = platform::UIDriver::selectRow(table(), {0, row});
        loop->runUntilIdle();
        return result;
    }
    std::shared_ptr<platform::Button> continueButton() const {
        return button("ChatVirtualAgent.DynamicForms.ContinueButton");
    }
    // The application's own string table of the language, the desktop speaking it.
    void speak(const std::string& language) {
        const std::string table = "Localizable_" + language + ".json";
        // Cleared before the resources directory is asked for, so the path is that of the bundled
        // table and not of the test's own directory, which the variable is pointed at next.
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory() / table;
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::filesystem::copy_file(bundled, resources / table, std::filesystem::copy_options::overwrite_existing);
        // Comes last, once the table is in place. The code gets a region added: "es" becomes
        // "es-US".
        changeDevice([language](platform::DeviceInfo& info) { info.preferredLanguages = {language + "-US"}; });
    }
};

TEST_F(TwoChoicePanelTest, TheFirstChoiceEnablesContinueWhichSendsTheLastChosenRowsId) {
    struct Case {
        int form;
        std::string first, second;  // the titles shown
        std::string key;
        std::string lastId;  // the id of the second row
    };
    speak("en");
    const Case cases[] = {
        {2092, "Payment method", "Payment amount", "payment_method_or_amount", "Amount"},
        {2108, "Authorize", "Edit", "Authorize_Edit", "Edit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        recorder->answers.clear();
        ASSERT_TRUE(open(c.form));
        ASSERT_TRUE(table());
        // Two choices and the divider between them.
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
        // The divider must not undo a choice either: Continue stays enabled, and the details below
        // still carry the id of row 2.
        choose(1);
        EXPECT_TRUE(continueButton()->isEnabled());
        EXPECT_TRUE(tap(continueButton()));
        EXPECT_FALSE(sheetShown());
        ASSERT_EQ(recorder->answers.size(), 1u);
        EXPECT_EQ(recorder->answers[0].formId, c.form);
        EXPECT_EQ(recorder->answers[0].details, (FormDetails{{c.key, c.lastId}}));
        // The label here is "Amount", the same word as the id, and not the row's longer title
        // "Payment amount".
        EXPECT_EQ(recorder->answers[0].displayLabel, c.lastId);
    }
}

// On a Spanish desktop both panels read in Spanish, and so does the answer
// the conversation shows; the agent still receives the ids.
TEST_F(TwoChoicePanelTest, ASpanishDesktopReadsTheChoicesInSpanishAndTheAgentGetsTheIds) {
    speak("es");
    struct Case {
        int form;
        std::string first, second;  // the titles shown
        // The title, the id and the label are three separate texts: the row reads "Importe del
        // pago", the agent gets "Amount", and the conversation shows "Importe".
        std::string key, lastId, shown;
    };
    const Case cases[] = {
        {2092, "Método de pago", "Importe del pago", "payment_method_or_amount", "Amount", "Importe"},
        {2108, "Autorizar", "Editar", "Authorize_Edit", "Edit", "Editar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        recorder->answers.clear();
        ASSERT_TRUE(open(c.form));
        EXPECT_TRUE(platform::UIDriver::findText<platform::View>(sheet->view()->window(), c.first));
        EXPECT_TRUE(platform::UIDriver::findText<platform::View>(sheet->view()->window(), c.second));
        // All four English titles are looked for on both forms, so one left untranslated fails the
        // case.
        for (const char* english : {"Payment method", "Payment amount", "Authorize", "Edit"}) {
            EXPECT_FALSE(platform::UIDriver::findText<platform::View>(sheet->view()->window(), english)) << english;
        }
        EXPECT_TRUE(choose(2));
        EXPECT_TRUE(tap(continueButton()));
        ASSERT_EQ(recorder->answers.size(), 1u);
        EXPECT_EQ(recorder->answers[0].details, (FormDetails{{c.key, c.lastId}}));
        EXPECT_EQ(recorder->answers[0].displayLabel, c.shown);
    }
}

TEST_F(TwoChoicePanelTest, CancelSendsNothing) {
    ASSERT_TRUE(open(2108));
    // A choice is made first, so that there is something Cancel could wrongly send.
    choose(0);
    tap(button("ChatVirtualAgent.DynamicForms.CancelButton"));
    EXPECT_TRUE(recorder->answers.empty());
    EXPECT_EQ(recorder->cancels, 1);
}

} // namespace
} // namespace veltro::testing
