/*
 * Checks the page that ends an e-bill enrolment or a cancellation. The same screen serves both,
 * and a flag and an optional delivery target, handed over before it is pushed, decide its rows and
 * title. The tests flatten the rows into short strings for comparison, and the last one taps OK to
 * see where the page leads. Every pass of a loop has to end at the root of the stack, because the
 * next one pushes three screens again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/eBill/EBillScreenTest.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"
#include "tests/support/DeviceLanguage.hpp"

namespace confirmation_ebill_tests {

using platform::UIDriver;
using veltro::ConfirmationEBillViewController;

// Puts the confirmation on a stack deep enough to tell a return to the root from a single step
// back.
class ConfirmationEBillTest : public veltro::testing::EBillScreenTest {
protected:
    // Pushes the confirmation over two screens as its callers do.
    std::shared_ptr<ConfirmationEBillViewController> show(std::optional<std::string> target, std::optional<bool> cancel) {
        // With the stack at its root, these two and the confirmation make four screens. Going back
        // one step would leave three, so a final count of one proves that OK went all the way.
        push(std::make_shared<veltro::testing::PlainScreen>());
        push(std::make_shared<veltro::testing::PlainScreen>());
        auto screen = std::dynamic_pointer_cast<ConfirmationEBillViewController>(
            veltro::Utils::getStoryboardInitialViewController("ConfirmationEBill"));
        // An ASSERT cannot be used in a function that returns a value. The failure is recorded
        // here and the null result lets the caller stop with its own ASSERT.
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        // Both values are set before the push so that they are in place when the page comes up.
        screen->setSelectedEBillMethod(std::move(target));
        screen->setIsCancelConfirmation(cancel);
        return push(screen);
    }
    std::vector<std::string> shownRows(const std::shared_ptr<ConfirmationEBillViewController>& screen) const {
        std::vector<std::string> shown;
        const auto sections = screen->tableViewManager()->data();
        // Just the first section is read, and a page without sections gives an empty list instead
        // of reading past the end. A divider becomes "--"; any other row becomes its id, a colon
        // and its title, so a row without an id reads ":All set".
        if (sections.empty()) return shown;
        for (const auto& row : sections.front().listRowItems) {
            if (std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(row)) {
                shown.push_back("--");
            } else {
                shown.push_back(row->id + ":" + row->displayTitle());
            }
        }
        return shown;
    }
};

// The delivery word follows the target: an e-mail address is mailed, anything
// else (a number, an empty text) is texted; no target leaves the line out.
TEST_F(ConfirmationEBillTest, TheEnrolmentPageNamesHowTheBillNowComes) {
    struct Case {
        std::optional<std::string> target;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"sam@example.com", {":All set", ":By e-mail from now on", ":Note two", ":Note three", "EBILL_CONFIRMED_OK:OK"}},
        {"206-555-0101", {":All set", ":By text from now on", ":Note two", ":Note three", "EBILL_CONFIRMED_OK:OK"}},
        {"", {":All set", ":By text from now on", ":Note two", ":Note three", "EBILL_CONFIRMED_OK:OK"}},
        {std::nullopt, {":All set", ":Note two", ":Note three", "EBILL_CONFIRMED_OK:OK"}},
    };
    for (const auto& c : cases) {
        auto screen = show(c.target, false);
        ASSERT_TRUE(screen);
        EXPECT_EQ(shownRows(screen), c.rows) << c.target.value_or("(none)");
        EXPECT_EQ(screen->navigationTitle(), std::optional<std::string>("Enrolled"));
        // Takes away the three screens pushed by show, so the next case starts from the root
        // again.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// In Spanish the page says how the bill comes in a whole sentence of its own
// (the Usage tab's word for texts made it "por mensajes").
TEST_F(ConfirmationEBillTest, TheEnrolmentPageSaysHowTheBillComesInSpanish) {
    // The application's own Spanish texts are copied in and the language is switched before a page
    // is built. The device language carries a region, "es-US", while the texts are filed under
    // "es", so the lookup has to get from one to the other.
    veltro::testing::copyTheApplicationsTexts(resources, {"es"});
    testsupport::speakLanguage("es-US");
    const std::pair<const char*, const char*> cases[] = {
        {"sam@example.com", "Recibirás tu factura por correo electrónico."},
        {"206-555-0101", "Recibirás tu factura por mensaje de texto."}};
    for (const auto& [target, line] : cases) {
        auto screen = show(std::string(target), false);
        ASSERT_TRUE(screen);
        const auto rows = shownRows(screen);
        // Guards the read of the second row that follows. Row 0 is the heading and row 1 the
        // delivery sentence, which has no id and therefore starts with a colon.
        ASSERT_GE(rows.size(), 2u) << target;
        EXPECT_EQ(rows[1], std::string(":") + line) << target;
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// OK on either page returns to the root; there is no back button.
TEST_F(ConfirmationEBillTest, OkReturnsToTheRootFromEitherPage) {
    for (bool cancel : {false, true}) {
        auto screen = show("sam@example.com", cancel);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->navigationItem().hidesBackButton()) << cancel;
        // The enrolment rows are covered by the first test, so only the cancellation rows are
        // checked here. The target is set in this pass too, yet the page must not mention it.
        if (cancel) {
            EXPECT_EQ(shownRows(screen), (std::vector<std::string>{"00099:PAPER IS BACK", "--",
                                                                   "00199:Mailed from now on", "EBILL_CANCELLED_OK:OK"}));
            EXPECT_EQ(screen->navigationTitle(), std::optional<std::string>("Manage"));
        }
        // OK is looked up by its text in the window, so the button must really be on display and
        // wired up, not merely present in the row data.
        ASSERT_TRUE(UIDriver::tapText(window, "OK").ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_EQ(selectedStack()->viewControllers().size(), 1u) << cancel;
    }
}

} // namespace confirmation_ebill_tests
