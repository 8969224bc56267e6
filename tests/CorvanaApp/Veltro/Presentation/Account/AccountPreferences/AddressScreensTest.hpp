/*
 * Signs a user in against the sandbox, selects the first tab and pushes the profile hub over that
 * tab's root, so a test starts where the address screens are opened from. SetUp keeps both
 * screens, which lets a test compare them with stack() after a save. Some helpers drive the UI by
 * pushing storyboards, ticking rows and closing alerts. lineAddress() and billingChanges() read
 * the server's documents instead, to check what was stored and not only what is shown.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/View/ButtonBarView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressCheckboxView.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {

// The address screens of "owner1" (four lines at 100 N 5th St), reached
// from the profile hub on the Account tab against the Sandbox.
class AddressScreensTest : public SandboxScreenTest {
protected:
    static constexpr const char* kBillingContactPath = "/api/digital/accounts/100000001/billing-contact";
    static constexpr const char* kSubscriberContactPath = "/api/digital/accounts/100000001/subscriber-contact";
    static constexpr const char* kValidationPath = "/api/digital/address-validations";

    void SetUp() override {
        SandboxScreenTest::SetUp();
        // The application's own texts, so the counts built from them can be read.
        unsetenv("VELTRO_RESOURCES");
        // The bundled path is taken while the variable is unset; only then is the variable pointed
        // at the test's own directory, which receives the copy. With the order reversed, source
        // and target could be the same file.
        const auto bundled = platform::AppContainer::resourcesDirectory() / "Localizable_en.json";
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::filesystem::copy_file(bundled, resources / "Localizable_en.json",
                                   std::filesystem::copy_options::overwrite_existing);
        signInUser("owner1");
        tabs->setSelectedIndex(0);
        loop->runUntilIdle();
        // Taken before the hub is pushed, since topScreen() would return the hub afterwards.
        tabRoot = topScreen();
        hub = std::dynamic_pointer_cast<MyVeltroProfileViewController>(
            Utils::getStoryboardInitialViewController(MyVeltroProfileViewController::kStoryboard));
        ASSERT_TRUE(hub);
        push(hub);
    }
    template <typename Screen>
    std::shared_ptr<Screen> pushNamed(const std::string& storyboard) {
        auto screen = std::dynamic_pointer_cast<Screen>(Utils::getStoryboardInitialViewController(storyboard));
        // ASSERT cannot be used in a function that returns a value, so a storyboard of another
        // type is recorded as a failure and the caller gets null.
        EXPECT_TRUE(screen) << storyboard;
        if (screen) push(screen);
        return screen;
    }
    template <typename Screen>
    std::shared_ptr<Screen> shown() const {
        return std::dynamic_pointer_cast<Screen>(topScreen());
    }
    void dismissAlert(const std::string& button = "") {
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        // With no button named, the alert's first action is tapped.
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, button.empty() ? alertTitles(alert).front() : button));
        loop->runUntilIdle();
    }
    static void tick(const std::vector<std::shared_ptr<SubscriberAddressCheckboxView>>& rows,
                     std::initializer_list<std::size_t> which) {
        // The numbers are places in `rows`, counted from 0; at() throws on one past the end.
        for (auto i : which) ASSERT_TRUE(platform::UIDriver::tap(rows.at(i)->checkbox())) << i;
    }
    static std::string countShown(const std::shared_ptr<ButtonBarView>& bar) { return bar ? bar->title()->text() : ""; }
    nlohmann::json lineAddress(const std::string& line) const {
        for (const auto& each : server->documents().get(kAccount, "subscriptions").value_or(nlohmann::json::array())) {
            if (each.value("id", "") == line) return each.value("address", nlohmann::json());
        }
        // Null stands both for an unknown line and for a line without an address.
        return nullptr;
    }
    nlohmann::json billingChanges() const {
        auto billing = server->documents().get(kAccount, "billing").value_or(nlohmann::json::object());
        // A missing billing document or a missing list of changes both read as an empty array.
        return billing.value("billingContactChanges", nlohmann::json::array());
    }
    // The screens of the stack from the bottom: the tab's root and the hub after a save.
    std::vector<std::shared_ptr<platform::ViewController>> stack() const { return selectedStack()->viewControllers(); }

    std::shared_ptr<platform::ViewController> tabRoot;
    std::shared_ptr<MyVeltroProfileViewController> hub;
};

} // namespace veltro::testing
