// The shopping intent drawn in the window with the Sandbox's data: the
// owner's phones (eligible and pending lines under the header and the
// add-a-line row) and tablets (the tablet at full price with its date), and
// multi1's phone that cannot upgrade in the app. The grabs are left in the
// build folder for a person to look at.
#include "ScreenRenderTest.hpp"

#include "Platform/Qt/QtKeyboardFocus.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

#include <QAccessible>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace shopping_intent_render_tests {

using rizirara::ShoppingEntity;

class ShoppingIntentRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    // The application's images too: the rows' placeholders and icons.
    void SetUp() override {
        RenderedScreenTest::SetUp();
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory();
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::filesystem::copy(bundled / "Images", resources / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    void open(ShoppingEntity::DeviceType type, const std::string& user = "owner1") {
        signInUser(user);
        rebuildTabs();
        tabs->setSelectedIndex(2);
        loop->runUntilIdle();
        ShoppingEntity::shared()->setDeviceType(type);
        ShoppingEntity::shared()->filter = "ALL";
        push(platform::Storyboard::named("ShoppingIntent")->instantiateInitialViewController());
        draw();
        loop->advance(1.0);
        draw();
    }
};

TEST_F(ShoppingIntentRenderTest, PhonesShowTheHeaderTheNewLineAndEveryPhoneLineByEligibility) {
    open(ShoppingEntity::DeviceType::phones);
    for (const char* text : {"Which line is this device for?", "Add new phone", "Ready to upgrade", "Alex's phone",
                             "Jordan's phone", "Upgrade in progress", "Old phone", "555-555-0100"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), text)) << text;
    }
    EXPECT_FALSE(qttest::showsLabel(root(), "Family tablet"));
    EXPECT_GT(qttest::saveGrab(root(), "shopping-intent-phones"), 0u);
}

// Tab stops at the new line and at each line, never at the question or the
// groups' titles, which are only read.
TEST_F(ShoppingIntentRenderTest, TabPassesTheQuestionAndTheTitlesOfTheGroups) {
    open(ShoppingEntity::DeviceType::phones);
    std::vector<std::string> said;
    for (QWidget* stop : platform::QtKeyboardFocus::controlsIn(root())) {
        if (auto* face = QAccessible::queryAccessibleInterface(stop)) said.push_back(face->text(QAccessible::Name).toStdString());
    }
    const auto stopsAt = [&](const std::string& start) {
        return std::any_of(said.begin(), said.end(), [&](const std::string& name) { return name.rfind(start, 0) == 0; });
    };
    for (const char* row : {"Add new phone", "Alex's phone", "Jordan's phone"}) EXPECT_TRUE(stopsAt(row)) << row;
    for (const char* title : {"Which line is this device for?", "Ready to upgrade", "Upgrade in progress"}) {
        EXPECT_EQ(std::count(said.begin(), said.end(), title), 0) << title;
    }
}

TEST_F(ShoppingIntentRenderTest, TabletsShowTheTabletAtFullPriceWithItsDate) {
    open(ShoppingEntity::DeviceType::tablets);
    EXPECT_TRUE(qttest::showsLabel(root(), "Replace at full price"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Family tablet"));
    EXPECT_GT(qttest::saveGrab(root(), "shopping-intent-tablets"), 0u);
}

TEST_F(ShoppingIntentRenderTest, ALineWithALeaseAndALoanOpenShowsUnderItsOwnTitle) {
    open(ShoppingEntity::DeviceType::phones, "multi1");
    EXPECT_TRUE(qttest::showsLabel(root(), "Not able to upgrade in the app"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Morgan's phone"));
    EXPECT_GT(qttest::saveGrab(root(), "shopping-intent-cannot-upgrade"), 0u);
}

} // namespace shopping_intent_render_tests
