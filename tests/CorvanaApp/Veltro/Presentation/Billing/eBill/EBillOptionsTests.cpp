/*
 * Covers the choice of where the e-bill is sent: the list of phone lines and addresses, and the
 * form for typing a new address. The list loads settings and lines, marks the current target and
 * hands a tapped one back, or gives up its place to the form. The form loads the settings alone
 * and lets OK through when the address is valid. A shared kind of listener records answers from
 * both, with "method:" or "email:" in front to show which way an answer came.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/eBill/EBillSubScreenTest.hpp"

namespace ebill_options_tests {

using nlohmann::json;
using veltro::EBillNewEmailViewController;
using veltro::EBillOptionsViewController;
using veltroui::ListRowStyle;

// Opens the list of targets with a given current one and reads the looks of its rows.
class EBillOptionsTest : public veltro::testing::EBillSubScreenTest {
protected:
    // The current target goes to the screen, the listeners to its presenter. The second listener
    // is meant for the form that "New e-mail" opens later, so it must be set here although this
    // screen does not answer through it.
    std::shared_ptr<EBillOptionsViewController> openOptions(std::optional<std::string> current) {
        return open<EBillOptionsViewController>(EBillOptionsViewController::kStoryboard,
                                                [&](EBillOptionsViewController& screen) {
                                                    screen.setCurrentEnrolledMethod(current);
                                                    screen.presenter()->setDelegate(listener);
                                                    screen.presenter()->setNewEmailDelegate(listener);
                                                });
    }
    // The styles of the target rows in order: lines, then the address on file.
    std::vector<ListRowStyle> targetStyles(const EBillOptionsViewController& screen) const {
        std::vector<ListRowStyle> styles;
        for (const auto& section : shownSections(screen)) {
            for (const auto& row : section.listRowItems) {
                // Every phone line has the same id, so a lookup by id could not tell them apart;
                // collecting in order can. Dividers and the new-address row are passed over, and a
                // target row must have a style, because it is dereferenced unchecked.
                if (row->id == "PHONE_NUM_FIELD" || row->id == "EMAIL_FIELD") styles.push_back(*row->style);
            }
        }
        return styles;
    }
    std::shared_ptr<veltro::testing::EBillListener> listener = std::make_shared<veltro::testing::EBillListener>();
};

// The current target decides the looks: a line whose dashed number equals it
// is chosen; the address on file is chosen unless the target is a number.
TEST_F(EBillOptionsTest, MarksTheCurrentTarget) {
    using S = ListRowStyle;
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::optional<std::string> current;
        std::vector<S> styles;
    };
    const Case cases[] = {
        {"nothing chosen", {"4255550101", "4255550102"}, std::nullopt, {S::style6, S::style6, S::style4}},
        {"a line's dashed number", {"4255550101", "4255550102"}, "425-555-0102", {S::style6, S::style4, S::style6}},
        {"a number without dashes matches no line", {"4255550101"}, "4255550101", {S::style6, S::style6}},
        {"a number with a leading zero is no number", {"4255550101"}, "025-555-0101", {S::style6, S::style4}},
        {"two lines with the same number", {"4255550101", "4255550101"}, "425-555-0101",
         {S::style4, S::style4, S::style6}},
        {"an address typed earlier", {"4255550101"}, "new@example.com", {S::style6, S::style4}},
    };
    for (const auto& c : cases) {
        answerSettings(settings("eBill"));
        answerLines(c.lines);
        auto screen = openOptions(c.current);
        EXPECT_EQ(targetStyles(*screen), c.styles) << c.name;
        EXPECT_EQ(screen->title(), veltro::getLocalizedString("Manage.eBill.Title")) << c.name;
        // Closes this case's screen so that the next one opens over the same stack.
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// Without lines the text section keeps its divider; without an address on
// file there is no address row and no white divider, only the new address.
TEST_F(EBillOptionsTest, ListsOnlyTheTargetsThereAre) {
    // A null eBillOptions leaves the account without an address on file, and the empty list of
    // lines takes away the phone rows.
    answerSettings(settings("Paper", {{"eBillOptions", nullptr}}));
    answerLines({});
    auto screen = openOptions(std::nullopt);
    const auto sections = shownSections(*screen);
    // Both sections remain even when they have no target to offer; the single row for a new
    // address keeps the screen usable.
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].sectionName, "TEXT");
    EXPECT_EQ(sections[1].sectionName, "EMAIL");
    EXPECT_EQ(rowIds(sections), (std::vector<std::string>{"-", "-", "NEW_EMAIL"}));
    EXPECT_EQ(screen->title(), veltro::getLocalizedString("EBill.Enroll.Title"));

    answerSettings(settings("eBill"));
    answerLines({"4255550101"});
    auto second = openOptions(std::nullopt);
    EXPECT_EQ(rowIds(shownSections(*second)),
              (std::vector<std::string>{"-", "PHONE_NUM_FIELD", "-", "-", "EMAIL_FIELD", "-", "NEW_EMAIL"}));
    auto line = itemAt(*second, *rowOf(*second, "PHONE_NUM_FIELD"));
    EXPECT_EQ(line->title, "Line 1");
    // The ten digits are grouped three, three and four: 4255550101 is shown as 425-555-0101.
    EXPECT_EQ(line->subTitle, "425-555-0101");
}

// A line hands over its dashed number, the address on file the address; each
// closes the screen.
TEST_F(EBillOptionsTest, HandsTheTappedTargetBackAndCloses) {
    for (const char* row : {"PHONE_NUM_FIELD", "EMAIL_FIELD"}) {
        answerSettings(settings("eBill"));
        answerLines({"4255550101"});
        const auto below = topScreen();
        auto screen = openOptions(std::nullopt);
        ASSERT_TRUE(tapRow(*screen, row)) << row;
        EXPECT_EQ(topScreen(), below) << row;
    }
    // The line comes back in dashed form, which is the form the list compares with. Passed in
    // again as the current target, "425-555-0101" marks that line, whereas the bare digits would
    // not.
    EXPECT_EQ(listener->answers, (std::vector<std::string>{"method:425-555-0101", "method:pat@example.com"}));
}

// "New e-mail" puts the form in the options' place: closing the form returns
// to the screen below, and its OK goes straight to the new-address listener.
TEST_F(EBillOptionsTest, NewAddressReplacesTheScreenWithTheForm) {
    answerSettings(settings("eBill"));
    answerLines({"4255550101"});
    const auto below = topScreen();
    // Taken before opening so that replacing can be told from stacking: one screen more means that
    // the form took the list's place, two would mean that the list is still underneath.
    const auto depth = selectedStack()->viewControllers().size();
    auto screen = openOptions(std::nullopt);
    ASSERT_TRUE(tapRow(*screen, "NEW_EMAIL"));
    auto form = std::dynamic_pointer_cast<EBillNewEmailViewController>(topScreen());
    ASSERT_TRUE(form);
    EXPECT_EQ(selectedStack()->viewControllers().size(), depth + 1);
    auto field = form->presenter()->emailtextField();
    ASSERT_TRUE(field);
    ASSERT_TRUE(platform::UIDriver::typeText(field, "sam@example.org"));
    ASSERT_TRUE(platform::UIDriver::tapButton(form->presenter()->okayButton()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), below);
    // The test never touches the form's own listener. The answer arrives because the one given to
    // the list's presenter was passed on, and there is no "method:" entry beside it.
    EXPECT_EQ(listener->answers, (std::vector<std::string>{"email:sam@example.org"}));
}

// Either load failing shows the error, reports "Manage eBill" and closes the screen.
TEST_F(EBillOptionsTest, AFailedLoadShowsTheErrorAndCloses) {
    for (bool settingsFail : {true, false}) {
        if (settingsFail) {
            failSettings();
        } else {
            answerSettings(settings("eBill"));
            fake->script(linesURL(), rizirara::testing::Answer::respond(500, R"({"code":"L","message":"down"})"));
        }
        const auto below = topScreen();
        auto screen = openOptions(std::nullopt);
        // The list needs the settings and the lines alike, so a failure of either leaves it
        // without sections.
        EXPECT_TRUE(shownSections(*screen).empty()) << settingsFail;
        dismissAlert();
        EXPECT_EQ(topScreen(), below) << settingsFail;
        EXPECT_TRUE(reportedPage("Manage eBill")) << settingsFail;
    }
}

// Opens the form for a new address by itself, without the list of targets before it.
class EBillNewEmailTest : public veltro::testing::EBillSubScreenTest {
protected:
    std::shared_ptr<EBillNewEmailViewController> openForm() {
        return open<EBillNewEmailViewController>(EBillNewEmailViewController::kStoryboard,
                                                 [&](EBillNewEmailViewController& screen) {
                                                     // Here the listener is set on the form directly, the
                                                     // step that the list takes care of when it opens the
                                                     // form.
                                                     screen.presenter()->setDelegate(listener);
                                                 });
    }
    std::shared_ptr<veltro::testing::EBillListener> listener = std::make_shared<veltro::testing::EBillListener>();
};

// OK follows the address's validity at every change and starts disabled.
TEST_F(EBillNewEmailTest, OkFollowsTheAddressValidity) {
    answerSettings(settings("eBill"));
    auto form = openForm();
    auto presenter = form->presenter();
    ASSERT_TRUE(presenter->okayButton());
    EXPECT_FALSE(presenter->okayButton()->isEnabled());
    struct Step {
        const char* typed;
        bool enabled;
    };
    // The steps switch the button on and off more than once, so it has to react in both
    // directions. A domain without a dot, a one-letter ending and a doubled @ are refused; capital
    // letters are accepted.
    const Step steps[] = {{"pat", false}, {"pat@example", false}, {"pat@example.com", true},
                          {"pat@example.c", false}, {"PAT@Example.ORG", true}, {"pat@@example.com", false}};
    for (const auto& step : steps) {
        // Emptying the field first makes each step judge its own text and not a mixture with the
        // one typed before.
        presenter->emailtextField()->setText("");
        ASSERT_TRUE(platform::UIDriver::typeText(presenter->emailtextField(), step.typed)) << step.typed;
        EXPECT_EQ(presenter->okayButton()->isEnabled(), step.enabled) << step.typed;
    }
}

// Cancel sends nothing; each appearance starts an empty form with OK disabled.
TEST_F(EBillNewEmailTest, CancelSendsNothingAndTheFormStartsAfresh) {
    answerSettings(settings("eBill"));
    const auto below = topScreen();
    auto form = openForm();
    auto presenter = form->presenter();
    ASSERT_TRUE(platform::UIDriver::typeText(presenter->emailtextField(), "pat@example.com"));
    // Building the form again takes the place of a second appearance. The field and the button are
    // asked from the presenter afresh afterwards, so the checks look at the current ones.
    presenter->viewManager()->buildUI();
    EXPECT_EQ(presenter->emailtextField()->text(), "");
    EXPECT_FALSE(presenter->okayButton()->isEnabled());
    // A valid address is typed again so that Cancel is tried while there is something OK could
    // send. An empty list of answers then means that the address was really discarded.
    ASSERT_TRUE(platform::UIDriver::typeText(presenter->emailtextField(), "pat@example.com"));
    auto cancel = platform::UIDriver::findText<platform::Button>(window, veltro::getLocalizedString("Cancel"));
    ASSERT_TRUE(cancel);
    ASSERT_TRUE(platform::UIDriver::tapButton(cancel.view));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), below);
    EXPECT_TRUE(listener->answers.empty());
}

// The title and page follow the enrolment; a failed load reports the
// enrolment page whatever the account, and closes the form.
TEST_F(EBillNewEmailTest, TitlesAndReportsAfterTheEnrolment) {
    struct Case {
        const char* delivery;
        const char* title;
        const char* page;
    };
    const Case cases[] = {{"eBill", "Manage.eBill.Title", "Manage eBill"},
                          {"Paper", "EBill.Enroll.Title", "eBill Enrollment"}};
    for (const auto& c : cases) {
        // Page reports pile up over the passes, so they are cleared to make sure that the page
        // name found belongs to this case.
        analytics->events.clear();
        answerSettings(settings(c.delivery));
        auto form = openForm();
        EXPECT_EQ(form->title(), veltro::getLocalizedString(c.title)) << c.delivery;
        EXPECT_TRUE(reportedPage(c.page)) << c.delivery;
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
    // The first case reported "Manage eBill" and the second "eBill Enrollment". Both have to go,
    // or the last two checks would be looking at those reports and not at the failed load's.
    analytics->events.clear();
    failSettings();
    const auto below = topScreen();
    auto form = openForm();
    // The field does not exist until the settings have loaded, so a failed load leaves nothing to
    // type into.
    EXPECT_FALSE(form->presenter()->emailtextField());
    dismissAlert();
    EXPECT_EQ(topScreen(), below);
    EXPECT_TRUE(reportedPage("eBill Enrollment"));
    EXPECT_FALSE(reportedPage("Manage eBill"));
}

} // namespace ebill_options_tests
