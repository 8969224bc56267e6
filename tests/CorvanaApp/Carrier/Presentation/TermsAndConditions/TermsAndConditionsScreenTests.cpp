#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace terms_and_conditions_screen_tests {

using veltro::TermsAndConditionsType;
using veltro::TermsAndConditionsViewController;

class TermsScreenTest : public veltro::testing::ScreenTest {};

constexpr const char* kTerms = "Service is billed monthly.\n\nEarly cancellation ends the device discount.";

// The terms the content server gave under the heading, then "OK", which
// closes the screen once; selecting the text row does nothing.
TEST_F(TermsScreenTest, ShowsTheGivenTermsAndClosesWithOK) {
    const auto depth = selectedStack()->viewControllers().size();
    auto screen = TermsAndConditionsViewController::forTerms(TermsAndConditionsType::WIRELESS, kTerms);
    ASSERT_TRUE(screen);
    push(screen);
    auto table = screen->tableView();
    ASSERT_EQ(table->numberOfSections(), 2);
    const auto sections = screen->tableViewManager()->data();
    EXPECT_EQ(sections[0].sectionName, "WIRELESS TERMS & CONDITIONS");
    EXPECT_EQ(sections[1].sectionName, "");
    EXPECT_TRUE(platform::UIDriver::findText(window, "WIRELESS TERMS & CONDITIONS")) << "the heading shows";
    EXPECT_TRUE(platform::UIDriver::findText(window, kTerms));
    EXPECT_TRUE(platform::UIDriver::selectRow(table, {0, 0}));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);

    auto ok = platform::UIDriver::findText<platform::Button>(window, "OK");
    ASSERT_TRUE(ok);
    ASSERT_TRUE(platform::UIDriver::tapButton(ok.view));
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers().size(), depth);
}

// No placeholder is ever shown as legal terms: without terms (none, empty or
// blank) the screen is not offered, and a scene opened anyway by its
// storyboard name shows no rows, only its title.
TEST_F(TermsScreenTest, WithoutTermsTheScreenIsNotOfferedAndShowsNothing) {
    for (const char* none : {"", "  \n\t "}) {
        EXPECT_FALSE(TermsAndConditionsViewController::forTerms(TermsAndConditionsType::WIRELESS, none)) << none;
    }
    auto scene = std::dynamic_pointer_cast<TermsAndConditionsViewController>(veltro::Utils::getStoryboardInitialViewController(
        veltro::SalesControllerManager::getTermsAndConditionsStoryboard()));
    ASSERT_TRUE(scene);
    scene->setTermsType(TermsAndConditionsType::WIRELESS);
    push(scene);
    EXPECT_EQ(scene->tableView()->numberOfSections(), 0);
    EXPECT_EQ(scene->navigationTitle(), veltro::getLocalizedString("Sales.T&C.Title"));
}

} // namespace terms_and_conditions_screen_tests
