/*
 * Follows the choice of bill language from the list to the answer its opener receives. English
 * answers directly and closes the screen, while Spanish first swaps the list for a consent page
 * that may or may not answer. One listener is attached for both screens and keeps every answer in
 * order, so a test can see how many came and which they were. The settings answer has to be
 * scripted before either screen opens, since it decides the title and whether there are rows at
 * all.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguagePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillLanguageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/eBill/EBillSubScreenTest.hpp"

namespace ebill_language_tests {

using rizirara::EBillEntity;
using veltro::EBillLanguageViewController;
using veltro::SpanishInvoiceViewController;
using veltroui::ListRowStyle;

// Opens the language list with a given current language and records what is answered.
class EBillLanguageTest : public veltro::testing::EBillSubScreenTest {
protected:
    std::shared_ptr<EBillLanguageViewController> openLanguage(std::optional<EBillEntity::Language> current) {
        // The lambda captures by reference, so it is good only while this call lasts. The same
        // listener is set twice because the answer for Spanish comes from the consent page and not
        // from the list.
        return open<EBillLanguageViewController>(EBillLanguageViewController::kStoryboard,
                                                 [&](EBillLanguageViewController& screen) {
                                                     screen.setCurrentLanguage(current);
                                                     screen.setDelegate(listener);
                                                     screen.setSpanishInvoiceDelegate(listener);
                                                 });
    }
    std::shared_ptr<veltroui::ListRowItem> spanishRow(const EBillLanguageViewController& screen) const {
        // The Spanish row has an empty id, and dividers read "-", so searching for "" finds it
        // without ambiguity.
        return itemAt(screen, *rowOf(screen, ""));
    }
    // GoogleTest makes a new fixture object for every test, so the answers start empty there, but
    // they add up over the passes of a loop within one test.
    std::shared_ptr<veltro::testing::EBillListener> listener = std::make_shared<veltro::testing::EBillListener>();
};

// English is current only when the opener says so; the current row has the
// chosen look, and Spanish leads on to the consent while it is not current.
TEST_F(EBillLanguageTest, MarksTheCurrentLanguage) {
    struct Case {
        std::optional<EBillEntity::Language> current;
        ListRowStyle english;
        ListRowStyle spanish;
        rizirara::Action spanishAction;
    };
    // No language given counts as Spanish: the second and third cases expect the same looks. With
    // English current, the Spanish row has style3 and the action NAV; once Spanish is current, it
    // has the chosen style4 and the action NONE.
    const Case cases[] = {
        {EBillEntity::Language::english, ListRowStyle::style4, ListRowStyle::style3, rizirara::Action::NAV},
        {std::nullopt, ListRowStyle::style6, ListRowStyle::style4, rizirara::Action::NONE},
        {EBillEntity::Language::spanish, ListRowStyle::style6, ListRowStyle::style4, rizirara::Action::NONE},
    };
    for (const auto& c : cases) {
        answerSettings(settings("eBill"));
        auto screen = openLanguage(c.current);
        const auto sections = shownSections(*screen);
        ASSERT_EQ(sections.size(), 1u);
        EXPECT_EQ(sections[0].sectionName, veltro::getLocalizedString("EBill.Language"));
        EXPECT_EQ(rowIds(sections), (std::vector<std::string>{"-", "ENGLISH", "-", "", "-"}));
        EXPECT_EQ(itemAt(*screen, *rowOf(*screen, "ENGLISH"))->style, c.english);
        auto spanish = spanishRow(*screen);
        EXPECT_EQ(spanish->style, c.spanish);
        EXPECT_EQ(spanish->action, c.spanishAction);
        // The target stays on the row even when Spanish is current. What stops the row from
        // leading on is its action, not a missing target.
        EXPECT_EQ(spanish->actionURI, "SpanishInvoice");
        EXPECT_EQ(spanish->title, veltro::getLocalizedString("EBill.Language.Spanish"));
        EXPECT_EQ(screen->title(), veltro::getLocalizedString("Manage.eBill.Title"));
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// English answers once and closes, also when it was current already.
TEST_F(EBillLanguageTest, EnglishAnswersOnceAndCloses) {
    // The list names the optional type in both entries because a braced list in a for loop needs a
    // single type. The second entry is empty, which is the case where English was not current.
    for (auto current : {std::optional(EBillEntity::Language::english), std::optional<EBillEntity::Language>()}) {
        answerSettings(settings("Paper"));
        const auto below = topScreen();
        auto screen = openLanguage(current);
        EXPECT_EQ(screen->title(), veltro::getLocalizedString("EBill.Enroll.Title"));
        ASSERT_TRUE(tapRow(*screen, "ENGLISH"));
        EXPECT_EQ(topScreen(), below);
    }
    // The listener is not cleared between the two passes, so two entries mean one answer for each,
    // including the pass where English was chosen already.
    EXPECT_EQ(listener->answers, (std::vector<std::string>{"english", "english"}));
}

// Spanish puts the consent in the language screen's place; Agree answers
// once, Cancel not at all, and both return to the screen below.
TEST_F(EBillLanguageTest, SpanishGoesThroughTheConsent) {
    for (const char* button : {"EBill.Spanish.Agree", "EBill.Spanish.Cancel"}) {
        answerSettings(settings("eBill"));
        const auto below = topScreen();
        const auto depth = selectedStack()->viewControllers().size();
        auto screen = openLanguage(EBillEntity::Language::english);
        ASSERT_TRUE(tapRow(*screen, "", veltro::getLocalizedString("EBill.Language.Spanish")));
        auto consent = std::dynamic_pointer_cast<SpanishInvoiceViewController>(topScreen());
        ASSERT_TRUE(consent) << button;
        // The consent takes the list's place, so the stack is one deeper than before opening. Had
        // it been pushed on top of the list, it would be two deeper and closing it would uncover
        // the list.
        EXPECT_EQ(selectedStack()->viewControllers().size(), depth + 1) << button;
        EXPECT_EQ(rowIds(shownSections(*consent)), (std::vector<std::string>{"-", " ", "7"}));
        EXPECT_EQ(shownSections(*consent)[0].sectionName, veltro::getLocalizedString("EBill.Spanish.Invoice.Title"));
        EXPECT_TRUE(platform::UIDriver::findText(window, veltro::getLocalizedString("EBill.Spanish.Invoice.Disclaimer")));
        // The search is limited to buttons, so the same words elsewhere on the page cannot be
        // picked up by mistake.
        auto tapped = platform::UIDriver::findText<platform::Button>(window, veltro::getLocalizedString(button));
        ASSERT_TRUE(tapped) << button;
        ASSERT_TRUE(platform::UIDriver::tapButton(tapped.view)) << button;
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), below) << button;
    }
    // Agree runs first and accounts for the single entry; the Cancel pass after it must not have
    // added another.
    EXPECT_EQ(listener->answers, (std::vector<std::string>{"spanish"}));
}

// A failed load shows the error, reports its page and closes the screen:
// "Manage eBill" for the language, "Bill Summary" for the consent.
TEST_F(EBillLanguageTest, AFailedLoadShowsTheErrorAndCloses) {
    failSettings();
    const auto below = topScreen();
    auto screen = openLanguage(std::nullopt);
    EXPECT_TRUE(shownSections(*screen).empty());
    dismissAlert();
    EXPECT_EQ(topScreen(), below);
    EXPECT_TRUE(reportedPage("Manage eBill"));

    // The failure is scripted anew for the consent page, which is opened here directly and without
    // a listener. The events need no clearing in between because the two screens report different
    // page names.
    failSettings();
    auto consent = open<SpanishInvoiceViewController>(SpanishInvoiceViewController::kStoryboard);
    EXPECT_TRUE(shownSections(*consent).empty());
    dismissAlert();
    EXPECT_EQ(topScreen(), below);
    EXPECT_TRUE(reportedPage("Bill Summary"));
}

} // namespace ebill_language_tests
