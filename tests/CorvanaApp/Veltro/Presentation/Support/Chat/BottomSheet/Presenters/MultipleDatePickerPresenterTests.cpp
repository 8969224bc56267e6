/*
 * Checks the panel that asks for two payment dates, each chosen in a picker that a tap on its
 * field presents. SetUp sets the clock before opening the panel, since the placeholders and an
 * untouched picker both show today. The pick helper drives one whole round of tap, wheel and
 * toolbar button. A date then has two forms: the one shown, which follows the device's language,
 * and the one sent, which does not.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/MultipleDatePickerPresenter.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetTest.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro::testing {
namespace {

class DatesPanelTest : public BottomSheetTest {
protected:
    static constexpr int kDates = 2112;

    void SetUp() override {
        BottomSheetTest::SetUp();
        // Noon UTC falls on the same calendar day in zones from UTC-12 to just short of UTC+12, so
        // the expected days do not hang on the machine's zone.
        loop->clock()->setNow(testsupport::utc(2025, 3, 1, 12));
        ASSERT_TRUE(open(kDates));
        auto shown = fields();
        ASSERT_EQ(shown.size(), 2u);
        first = shown[0];
        second = shown[1];
    }
    // Taps the field and confirms the picker on `date` (today when none).
    void pick(const std::shared_ptr<ValidatingField>& field, std::optional<platform::TimePoint> date, bool confirm = true) {
        platform::UIDriver::tap(field);
        // The loop has to run before the picker can be looked for, and again after the toolbar tap
        // so that the field has its text when pick returns.
        loop->runUntilIdle();
        auto picker = std::dynamic_pointer_cast<PickerController>(sheet->presentedViewController());
        // An ASSERT ends only this helper and not the test that called it, so a failed pick shows
        // up again in the checks after the call.
        ASSERT_TRUE(picker);
        if (date) {
            ASSERT_TRUE(platform::UIDriver::pickDate(picker->datePicker(), *date).ok());
        }
        // The wheel is turned before either button is tapped, so a cancelled pick has a changed
        // date to throw away.
        auto item = confirm ? picker->doneButton() : picker->cancelButton();
        ASSERT_TRUE(platform::UIDriver::tapToolbarItem(picker->toolbar(), item).ok());
        loop->runUntilIdle();
    }
    std::shared_ptr<platform::Button> continueButton() const {
        return button("ChatVirtualAgent.DynamicForms.ContinueButton");
    }

    std::shared_ptr<ValidatingField> first, second;
};

// The dates read as the desktop's language names a day; the agent gets them
// as "MM/dd/yy" whatever the language.
TEST_F(DatesPanelTest, BothDatesEnableContinueAndGoAsPicked) {
    EXPECT_EQ(sheet->titleLabel()->text(), getLocalizedString("ChatVirtualAgent.StaticFormsTitles.PaymentDates"));
    EXPECT_EQ(first->placeholder(), "Mar 1");
    // Both show today's date: each is named by its caption.
    EXPECT_EQ(first->accessibilityLabel(), getLocalizedString("ChatVirtualAgent.DynamicForms.FirstDate"));
    EXPECT_EQ(second->accessibilityLabel(), getLocalizedString("ChatVirtualAgent.DynamicForms.SecondDate"));
    EXPECT_FALSE(first->isEditing()) << "no keyboard";
    pick(first, testsupport::utc(2025, 3, 20, 12));
    EXPECT_EQ(first->text(), "Mar 20");
    EXPECT_FALSE(continueButton()->isEnabled());
    pick(second, testsupport::utc(2025, 3, 9, 12), false);
    EXPECT_EQ(second->text(), "") << "a cancelled pick changes nothing";
    // The second date may lie before the first; confirming without turning the wheel picks today.
    pick(second, std::nullopt);
    EXPECT_EQ(second->text(), "Mar 1");
    EXPECT_TRUE(continueButton()->isEnabled());
    // Picking again replaces the first date, 20 March by 5 March, and must leave the second as it
    // was.
    pick(first, testsupport::utc(2025, 3, 5, 12));
    EXPECT_EQ(first->text(), "Mar 5");
    EXPECT_EQ(second->text(), "Mar 1");
    EXPECT_TRUE(tap(continueButton()));
    EXPECT_FALSE(sheetShown());
    ASSERT_EQ(recorder->answers.size(), 1u);
    EXPECT_EQ(recorder->answers[0].formId, kDates);
    EXPECT_EQ(recorder->answers[0].details,
              (FormDetails{{"First_Payment_Date", "03/05/25"}, {"Second_Payment_Date", "03/01/25"}}));
    // The label keeps the order of the fields, not of the calendar: 5 March comes before 1 March.
    EXPECT_EQ(recorder->answers[0].displayLabel, "Mar 5 & Mar 1");
}

// A Spanish desktop reads the day first, as every Spanish date is shown;
// the agent gets the same values.
TEST_F(DatesPanelTest, ASpanishDesktopReadsTheDayFirst) {
    EXPECT_EQ(MultipleDatePickerPresenter::shownDate(testsupport::utc(2027, 1, 2, 12)), "Jan 2");
    auto device = platform::DeviceInfo::current();
    // Only the language and the locale of the copied device info change. The panel is open
    // already, so the picks below show that the format is chosen when a date is shown, not when
    // the panel opens.
    device.preferredLanguages = {"es-US"};
    device.localeIdentifier = "es_US";
    platform::DeviceInfo::setCurrent(device);
    EXPECT_EQ(MultipleDatePickerPresenter::shownDate(testsupport::utc(2027, 1, 2, 12)), "2 de ene");
    pick(first, testsupport::utc(2025, 3, 20, 12));
    pick(second, testsupport::utc(2025, 3, 21, 12));
    EXPECT_EQ(first->text(), "20 de mar");
    EXPECT_TRUE(tap(continueButton()));
    ASSERT_EQ(recorder->answers.size(), 1u);
    // Same "MM/dd/yy" form as under English, though the label below reads the day first.
    EXPECT_EQ(recorder->answers[0].details,
              (FormDetails{{"First_Payment_Date", "03/20/25"}, {"Second_Payment_Date", "03/21/25"}}));
    EXPECT_EQ(recorder->answers[0].displayLabel, "20 de mar & 21 de mar");
}

} // namespace
} // namespace veltro::testing
