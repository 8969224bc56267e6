#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/App/StateNames.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/support/ShownScreen.hpp"

namespace veltro {
namespace state_names_tests {

using platform::UIDriver;

const std::vector<std::string> kCodes{
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS",
    "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC",
    "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY"};

// The two lists: the 50 states and the District of Columbia in the same
// order, with no empty entry, so a name and its code share a position to the
// end of the lists.
TEST(StateNames, NamesAndCodesRunSideBySideWithoutAnEmptyEntry) {
    const auto names = StateNames::stateNames();
    const auto codes = StateNames::twoLetterStateCode();
    EXPECT_EQ(codes, kCodes);
    ASSERT_EQ(names.size(), codes.size());
    EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); }));
    const std::vector<std::pair<std::size_t, std::string>> pairs{
        {0, "Alabama"}, {7, "Washington DC"}, {8, "Delaware"}, {47, "Washington"}, {48, "West Virginia"},
        {49, "Wisconsin"}, {50, "Wyoming"}};
    for (const auto& [at, name] : pairs) {
        EXPECT_EQ(names[at], name) << kCodes[at];
    }
}

// The full-name picker offers "West Virginia" right after "Washington": a
// person cannot pick an empty state.
TEST(StateNames, TheStatePickerHasNoEmptyRow) {
    auto loop = platform::TestRunLoop::install();
    testsupport::ShownScreen shown;
    auto picker = PickerController::sharedInstance();
    std::string answer;
    picker->showStatePicker(shown.screen, "Washington", [&answer](const std::string& v) { answer = v; });
    loop->advance(1);
    auto wheel = picker->pickerView();
    ASSERT_EQ(wheel->numberOfRows(0), 51);
    for (int row = 0; row < wheel->numberOfRows(0); ++row) {
        EXPECT_FALSE(wheel->title(row, 0).empty()) << "row " << row;
    }
    ASSERT_TRUE(UIDriver::pickRow(wheel, 48).ok());
    ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
    loop->advance(1);
    EXPECT_EQ(answer, "West Virginia");
}

} // namespace state_names_tests
} // namespace veltro
