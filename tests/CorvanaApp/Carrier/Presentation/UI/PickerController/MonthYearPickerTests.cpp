/*
 * Drives the month and year panel through its own wheels and buttons under a test clock set to
 * June 2026, and reads the choice back as text. The time is set before the panel is made, because
 * the panel opens at the current month and year. The choice reads as empty until a wheel is
 * turned, and from then on as a two-digit month and year. A recording delegate notes what the
 * panel reads at the moment each button reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/UI/PickerController/DatePicker.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/support/ShownScreen.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro {
namespace month_year_picker_tests {

using platform::UIDriver;

class Closer : public DatePickerDelegate {
public:
    void datePickerDidClickDone(DatePicker& picker) override { heard.push_back("done " + picker.dateString()); }
    void datePickerDidClickCancel(DatePicker& picker) override { heard.push_back("cancel " + picker.dateString()); }
    std::vector<std::string> heard;
};

TEST(MonthYearPicker, ThePanelOpensAtThisMonthAndReadsTheChoiceAsMonthAndYear) {
    auto loop = platform::TestRunLoop::install();
    loop->clock()->setNow(testsupport::utc(2026, 6, 10, 12));
    auto closer = std::make_shared<Closer>();
    auto panel = DatePicker::make(closer);
    testsupport::ShownScreen shown(panel);
    auto wheel = panel->pickerView();
    EXPECT_EQ(DatePicker::baseYear(), 26);
    EXPECT_EQ(wheel->title(wheel->selectedRow(0), 0), "June");
    EXPECT_EQ(wheel->title(wheel->selectedRow(1), 1), "26");
    EXPECT_EQ(wheel->numberOfRows(0), 12);
    EXPECT_EQ(wheel->numberOfRows(1), 20);
    EXPECT_EQ(panel->dateString(), "");
    EXPECT_EQ(panel->frame().height, 200);
    ASSERT_TRUE(UIDriver::tap(panel->doneButton()).ok());
    // Row 1 of the year column is the base year plus one, 26 + 1 = 27. One turn is enough for a
    // whole value: the month is taken from the wheel still resting on June, which gives "06/27".
    ASSERT_TRUE(UIDriver::pickRow(wheel, 1, 1).ok());
    EXPECT_EQ(panel->dateString(), "06/27");
    ASSERT_TRUE(UIDriver::pickRow(wheel, "January", 0).ok());
    EXPECT_EQ(panel->dateString(), "01/27");
    ASSERT_TRUE(UIDriver::tap(panel->cancelButton()).ok());
    EXPECT_EQ(closer->heard, (std::vector<std::string>{"done ", "cancel 01/27"}));
    closer.reset();
    EXPECT_TRUE(UIDriver::tap(panel->doneButton()).ok()) << "a gone delegate: nothing happens";
}

// On a Spanish device the months are named in Spanish; the value read back
// stays numeric.
TEST(MonthYearPicker, TheMonthsAreNamedInTheDevicesLanguage) {
    auto loop = platform::TestRunLoop::install();
    loop->clock()->setNow(testsupport::utc(2026, 6, 10, 12));
    auto device = platform::DeviceInfo::current();
    // The language has to be in place before the panel is made and its month names are read.
    device.localeIdentifier = "es_US";
    platform::DeviceInfo::setCurrent(device);
    auto closer = std::make_shared<Closer>();
    auto panel = DatePicker::make(closer);
    testsupport::ShownScreen shown(panel);
    auto wheel = panel->pickerView();
    EXPECT_EQ(wheel->title(wheel->selectedRow(0), 0), "junio");
    ASSERT_TRUE(UIDriver::pickRow(wheel, "enero", 0).ok());
    ASSERT_TRUE(UIDriver::pickRow(wheel, 1, 1).ok());
    EXPECT_EQ(panel->dateString(), "01/27");
    // The current device is shared by the whole process, so without this reset later tests would
    // run in Spanish.
    platform::DeviceInfo::reset();
}

} // namespace month_year_picker_tests
} // namespace veltro
