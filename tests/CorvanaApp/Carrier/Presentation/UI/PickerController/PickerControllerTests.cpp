/*
 * Exercises the one shared picker as a form would: ask for a value, turn the wheels, press a
 * toolbar button, and check what the callback received. Each test builds a fixture that installs a
 * test run loop, sets the clock to May 2026 and shows a screen to present from. Because the picker
 * outlives each fixture, tests end by confirming or cancelling, so that no panel is left up for
 * the next one. Requests made while a panel is up are queued, and closing that panel lets the next
 * one through.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/support/ShownScreen.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro {
namespace picker_controller_tests {

using platform::UIDriver;

// A shown screen in May 2026 that asks the shared picker for values.
struct Asking {
    // Members are initialised before this body runs, so the loop is already installed here. The
    // date matters to the expiry tests: with May 2026 as this month, April 2026 is past and June
    // 2026 is ahead.
    Asking() { loop->clock()->setNow(testsupport::utc(2026, 5, 12, 15)); }

    std::shared_ptr<PickerController> picker() const { return PickerController::sharedInstance(); }
    // Reads the title of the row a wheel rests on, which is what the user sees, rather than the
    // value the picker would report.
    std::string selected(int component) const {
        auto wheel = picker()->pickerView();
        return wheel->title(wheel->selectedRow(component), component);
    }
    // Presses Done and then runs the loop for a second, so that the panel has closed, and a
    // waiting request has been shown, before the caller checks anything. ASSERT_TRUE returns from
    // this helper only; the calling test goes on.
    void done() {
        ASSERT_TRUE(UIDriver::tapToolbarItem(picker()->toolbar(), picker()->doneButton()).ok());
        loop->advance(1);
    }
    void cancel() {
        ASSERT_TRUE(UIDriver::tapToolbarItem(picker()->toolbar(), picker()->cancelButton()).ok());
        loop->advance(1);
    }
    // Opens the expiry wheels from the value and confirms at once.
    std::optional<std::string> expiryFrom(std::optional<std::string> value) {
        // Stays empty if the callback never runs, which lets a caller tell no answer from an
        // answer. Capturing it by reference is sound here because done() runs the loop before this
        // function returns.
        std::optional<std::string> answer;
        picker()->showCardExpiryPicker(shown.screen, value, [&answer](const std::string& v) { answer = v; });
        loop->advance(1);
        done();
        return answer;
    }

    // Declared before the screen so that the loop exists when the screen is built and is still
    // there when the screen is destroyed: members are built in order of declaration and destroyed
    // in reverse.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    testsupport::ShownScreen shown;
};

TEST(PickerController, TheExpiryWheelsOpenAtAGivenMonthAndYearOrAtThisMonth) {
    Asking asking;
    // A value is used only if it has a two-digit month from 01 to 12 and a two-digit year the
    // wheel offers. "8/27" fails on its shape, "13/27" on its month and "01/60" on its year, since
    // the wheel ends at 2045; each falls back to "05/26". "03/26" is already past, yet it is
    // reported unchanged because nothing was turned.
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
        {"08/27", "08/27"}, {"03/26", "03/26"}, {"8/27", "05/26"},   {"11/2018", "05/26"},
        {"00/27", "05/26"}, {"13/27", "05/26"}, {std::nullopt, "05/26"}, {"01/60", "05/26"},
    };
    for (const auto& [given, answer] : cases) {
        EXPECT_EQ(asking.expiryFrom(given), answer) << given.value_or("(none)");
    }
    // Twenty rows starting at 2026 end at 2026 + 19 = 2045, so row 19 is the last year. This wheel
    // shows four-digit years although the answers carry two digits.
    asking.picker()->showCardExpiryPicker(asking.shown.screen, std::nullopt, [](const std::string&) {});
    EXPECT_EQ(asking.picker()->pickerView()->numberOfRows(0), 12);
    EXPECT_EQ(asking.picker()->pickerView()->numberOfRows(1), 20);
    EXPECT_EQ(asking.picker()->pickerView()->title(0, 1), "2026");
    EXPECT_EQ(asking.picker()->pickerView()->title(19, 1), "2045");
    asking.cancel();
}

// A past month of this year is never chosen, and no turn is lost: a month
// that has passed this year is next year's, and this year picked under a
// month that has passed comes with this month.
TEST(PickerController, APastMonthOfThisYearIsNeverChosenAndNoTurnIsLost) {
    struct Case {
        const char* name;
        std::string opensAt;
        std::vector<std::pair<std::string, int>> turns;  // a row's title and its column
        std::string shows;                              // month and year shown after the turns
        std::string answer;
    };
    // The column that was turned is kept and the other one gives way. With May 2026 as this month,
    // turning to April under 2026 moves the year to 2027, while turning to 2026 under January
    // moves the month to May. January under 2028 is still ahead, so nothing else moves there.
    const std::vector<Case> cases{
        {"a month still ahead this year", "05/26", {{"August", 0}}, "August 2026", "08/26"},
        {"a month past this year", "05/26", {{"April", 0}}, "April 2027", "04/27"},
        {"from a past preselection", "03/26", {{"April", 0}}, "April 2027", "04/27"},
        {"a later year, then a past month", "05/26", {{"2028", 1}, {"January", 0}}, "January 2028", "01/28"},
        {"this year under a past month", "01/28", {{"2026", 1}}, "May 2026", "05/26"},
        {"this very month", "08/27", {{"May", 0}, {"2026", 1}}, "May 2026", "05/26"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case sets the clock back to May 12, so time run by an earlier
        // case cannot change which months are past.
        Asking asking;
        std::optional<std::string> answer;
        asking.picker()->showCardExpiryPicker(asking.shown.screen, c.opensAt,
                                              [&answer](const std::string& v) { answer = v; });
        auto wheel = asking.picker()->pickerView();
        // The order of the turns is part of the case, since each turn may correct the other column
        // before the next one is made.
        for (const auto& [title, column] : c.turns) ASSERT_TRUE(UIDriver::pickRow(wheel, title, column).ok()) << title;
        // The wheels themselves must show the corrected month and year before Done is pressed.
        // Otherwise the user would confirm a date other than the one on screen.
        EXPECT_EQ(asking.selected(0) + " " + asking.selected(1), c.shows);
        asking.done();
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(PickerController, StatesAndListsPreselectTheGivenEntryOrTheFirst) {
    Asking asking;
    std::vector<std::string> answers;
    auto keep = [&answers](const std::string& v) { answers.push_back(v); };
    // Seven requests follow and one list collects their answers in order, so a missing or an extra
    // callback shifts the final comparison. With no entry given, or with one the list lacks such
    // as "Atlantis", the first entry stands.
    asking.picker()->showStatePicker(asking.shown.screen, std::nullopt, keep);
    asking.done();
    asking.picker()->showStatePicker(asking.shown.screen, "Texas", keep);
    asking.done();
    asking.picker()->showStatePicker(asking.shown.screen, "Atlantis", keep);
    asking.done();
    // This list holds two-letter codes, so both the preselection and the answer are "WY" rather
    // than a full name.
    asking.picker()->showTwoStatePicker(asking.shown.screen, "WY", keep);
    asking.done();
    // The repeated "Good" keeps its own row: the count is 4, not 3.
    asking.picker()->showCustomPicker(asking.shown.screen, {"Good", "Fair", "Good", "Poor"}, "Fair", keep);
    EXPECT_EQ(asking.picker()->pickerView()->numberOfRows(0), 4);
    ASSERT_TRUE(UIDriver::pickRow(asking.picker()->pickerView(), "Poor", 0).ok());
    asking.done();
    asking.picker()->showCustomPicker(asking.shown.screen, {"Good", "Fair"}, "Broken", keep);
    asking.done();
    // With no rows there is nothing to confirm, so Done closes the panel without calling back.
    // That is why seven requests leave six answers.
    asking.picker()->showCustomPicker(asking.shown.screen, {}, std::nullopt, keep);
    asking.done();
    EXPECT_EQ(answers, (std::vector<std::string>{"Alabama", "Texas", "Alabama", "WY", "Poor", "Good"}))
        << "an empty list reports nothing";
}

TEST(PickerController, DateWheelsKeepToTheirRangeAndConfirmTheStartWithoutATurn) {
    Asking asking;
    std::optional<platform::TimePoint> paid;
    // Taken before the picker opens, since the same instant serves as the start, as the earliest
    // date allowed and as the expected answer.
    const auto now = asking.loop->clock()->now();
    asking.picker()->showPaymentDatePicker(asking.shown.screen, std::nullopt, [&paid](platform::TimePoint d) { paid = d; });
    // The picker has one date wheel and sets it up anew for each request, so this pointer stays
    // good for the date of birth request below.
    auto wheel = asking.picker()->datePicker();
    EXPECT_FALSE(wheel->isHidden());
    EXPECT_TRUE(asking.picker()->pickerView()->isHidden());
    EXPECT_EQ(wheel->minimumDate(), now);
    EXPECT_FALSE(wheel->maximumDate());
    asking.done();
    EXPECT_EQ(paid, now);

    std::optional<platform::TimePoint> born;
    // The loop has run on inside done(), so the time is read again: the latest birth date is the
    // moment that picker opens, not the earlier reading.
    const auto later = asking.loop->clock()->now();
    asking.picker()->showDateOfBirthPicker(asking.shown.screen, testsupport::utc(1980, 2, 3),
                                           [&born](platform::TimePoint d) { born = d; });
    EXPECT_EQ(wheel->minimumDate(), testsupport::utc(1900, 1, 1));
    EXPECT_EQ(wheel->maximumDate(), later);
    // This date differs from the preselected 1980-02-03, so the answer shows that a turned wheel
    // wins over the start it was given.
    ASSERT_TRUE(UIDriver::pickDate(wheel, testsupport::utc(1975, 9, 1)).ok());
    asking.done();
    EXPECT_EQ(born, testsupport::utc(1975, 9, 1));

    // A start outside the wheel's range is kept as given when the wheel is not turned.
    const auto yesterday = asking.loop->clock()->now() - std::chrono::hours(24);
    asking.picker()->showPaymentDatePicker(asking.shown.screen, yesterday, [&paid](platform::TimePoint d) { paid = d; });
    asking.done();
    EXPECT_EQ(paid, yesterday);
}

// The panel waits below the edge while the screen fades, and rises once the
// slide-in and the rise's own delay have passed.
TEST(PickerController, ThePanelRisesAFifthOfASecondAfterItAppears) {
    Asking asking;
    asking.picker()->showStatePicker(asking.shown.screen, std::nullopt, [](const std::string&) {});
    // At 0.15 seconds the panel has yet to start: it is still at its hidden offset and the
    // background is fully clear.
    asking.loop->advance(0.15);
    EXPECT_DOUBLE_EQ(asking.picker()->panelOffset(), PickerController::kHiddenOffset);
    EXPECT_DOUBLE_EQ(asking.picker()->bgView()->alpha(), 0);
    // This makes 0.25 seconds in all, just past the fifth of a second. Both values must already be
    // at their end here, not partway.
    asking.loop->advance(0.1);
    EXPECT_DOUBLE_EQ(asking.picker()->panelOffset(), 0);
    EXPECT_DOUBLE_EQ(asking.picker()->bgView()->alpha(), 1);
    asking.cancel();
}

TEST(PickerController, CancelAndATapBesideThePanelReportNothing) {
    Asking asking;
    int answers = 0;
    asking.picker()->showStatePicker(asking.shown.screen, "Ohio", [&answers](const std::string&) { ++answers; });
    // Showing is true as soon as the request is made, before the loop has run at all.
    EXPECT_TRUE(asking.picker()->isShowing());
    EXPECT_EQ(asking.shown.screen->presentedViewController(), asking.picker());
    asking.cancel();
    EXPECT_FALSE(asking.shown.screen->presentedViewController());
    asking.picker()->showStatePicker(asking.shown.screen, "Ohio", [&answers](const std::string&) { ++answers; });
    // The panel needs time to rise before the background is tapped, as it would for a user.
    asking.loop->advance(1);
    EXPECT_DOUBLE_EQ(asking.picker()->panelOffset(), 0) << "the panel slid up";
    ASSERT_TRUE(UIDriver::tap(asking.picker()->bgView()).ok());
    asking.loop->advance(1);
    // One counter serves both requests, so zero covers the cancelled one as well as the one closed
    // by the tap.
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(asking.picker()->isShowing());
}

// The panel is named by what it picks (a screen reader says the name as it
// opens); one with no word for that follows a named one without its name.
TEST(PickerController, ThePanelAndItsWheelsAreNamedByWhatTheyPick) {
    Asking asking;
    const auto text = [](const std::string&) {};
    const auto date = [](platform::TimePoint) {};
    const auto& on = asking.shown.screen;
    struct Case {
        std::function<void(PickerController&)> open;
        std::string title;
        // Holds the expected label of each wheel, from left to right. An empty list skips the
        // check, whereas a list with one empty string demands exactly one wheel without a label.
        std::vector<std::string> wheels;  // none for a date wheel
    };
    // The order of the rows is part of the test. The date of birth panel follows "Expiration date"
    // and the untitled list follows "Current carrier", so a title or label left over from the row
    // before would show up.
    const std::vector<Case> cases{
        {[&](PickerController& p) { p.showCardExpiryPicker(on, std::nullopt, text); },
         "Expiration date",
         {"Month", "Year"}},
        {[&](PickerController& p) { p.showDateOfBirthPicker(on, std::nullopt, date); }, "", {}},
        {[&](PickerController& p) { p.showPaymentDatePicker(on, std::nullopt, date); }, "Payment date", {}},
        {[&](PickerController& p) { p.showCustomPicker(on, {"Good", "Fair"}, std::nullopt, text, "Current carrier"); },
         "Current carrier",
         {"Current carrier"}},
        // An untitled list after a titled one keeps nothing of it.
        {[&](PickerController& p) { p.showCustomPicker(on, {"Good", "Fair"}, std::nullopt, text); }, "", {""}},
        {[&](PickerController& p) { p.showStatePicker(on, std::nullopt, text); }, "State", {"State"}},
        {[&](PickerController& p) { p.showTwoStatePicker(on, std::nullopt, text); }, "State", {"State"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        c.open(*asking.picker());
        // Lets the panel finish opening before its title and labels are read.
        asking.loop->advance(1);
        EXPECT_EQ(asking.picker()->title(), c.title);
        if (!c.wheels.empty()) {
            auto wheels = asking.picker()->pickerView();
            ASSERT_TRUE(wheels);
            std::vector<std::string> named;
            for (int w = 0; w < wheels->numberOfComponents(); ++w) named.push_back(wheels->componentLabel(w));
            EXPECT_EQ(named, c.wheels);
        }
        // Closes this panel before the next row opens its own; otherwise the next request would
        // only be queued and the old title would be read again.
        asking.done();
    }
}

// A second request while the panel is up waits for it, then is served: no
// request is dropped.
TEST(PickerController, ARequestWhileThePanelIsUpIsServedAfterIt) {
    Asking asking;
    std::vector<std::string> answers;
    asking.picker()->showStatePicker(asking.shown.screen, "Ohio", [&answers](const std::string& v) {
        answers.push_back("state " + v);
    });
    // Made without running the loop or closing the first panel, so it has to wait. The picker goes
    // on describing the first request: its type stays State, with one request pending.
    asking.picker()->showCardExpiryPicker(asking.shown.screen, "09/28", [&answers](const std::string& v) {
        answers.push_back("expiry " + v);
    });
    EXPECT_EQ(asking.picker()->pickerType(), PickerType::State);
    EXPECT_EQ(asking.picker()->pendingRequestCount(), 1u);
    // Confirming answers the first request only. The second run of the loop inside done() is not
    // needed: the one second there is enough for the waiting panel to come up.
    asking.done();
    EXPECT_EQ(answers, std::vector<std::string>{"state Ohio"});
    EXPECT_TRUE(asking.picker()->isShowing()) << "the waiting request shows next";
    EXPECT_EQ(asking.picker()->pickerType(), PickerType::ExpiryDate);
    // The waiting request keeps its own preselection: "09/28" opens at September and is answered
    // as given.
    EXPECT_EQ(asking.selected(0), "September");
    asking.done();
    EXPECT_EQ(answers, (std::vector<std::string>{"state Ohio", "expiry 09/28"}));
    EXPECT_EQ(asking.picker()->pendingRequestCount(), 0u);
}

// A form torn down while its panel is up (its tab reset, the window's root
// replaced as a session ends): the panel ends unanswered with it, and the
// next form's request shows at once rather than waiting for a panel that is
// no longer there.
TEST(PickerController, ARequestAfterTheAskingFormWasTornDownIsServedAtOnce) {
    Asking asking;
    std::vector<std::string> answers;
    asking.picker()->showStatePicker(asking.shown.screen, "Ohio", [&answers](const std::string& v) {
        answers.push_back("state " + v);
    });
    asking.loop->advance(1);
    ASSERT_TRUE(asking.picker()->isShowing());
    // Stands for the next form: a plain controller that becomes the window's root and then asks
    // for a value itself.
    auto next = std::make_shared<platform::ViewController>();
    asking.shown.window->setRootViewController(next);
    // Replacing the root takes the old form out of the window, and this drops the fixture's own
    // reference to it. The panel then has neither a place in the window nor a form held by the
    // test.
    asking.shown.screen.reset();
    asking.loop->advance(1);
    asking.picker()->showCardExpiryPicker(next, "09/28", [&answers](const std::string& v) {
        answers.push_back("expiry " + v);
    });
    asking.loop->advance(1);
    EXPECT_TRUE(asking.picker()->isShowing());
    EXPECT_EQ(asking.picker()->pickerType(), PickerType::ExpiryDate);
    // A count of zero shows the request was not parked behind the panel that went away, and the
    // presenter checked next is the new form rather than the old one.
    EXPECT_EQ(asking.picker()->pendingRequestCount(), 0u);
    EXPECT_EQ(asking.picker()->presentingViewController(), next);
    asking.done();
    // Only the second answer is there: the torn-down form's callback was never run, not even late.
    EXPECT_EQ(answers, std::vector<std::string>{"expiry 09/28"});
}

} // namespace picker_controller_tests
} // namespace veltro
