/*
 * Sets up the phone wall for its tests: it signs in a user, starts an upgrade session for phones
 * and opens the screen from its storyboard. Helpers then read the rows and the filter bar, pick
 * options from choice sheets and change what the server answers. The ones that push or tap run the
 * loop until it is idle, so a test reads a settled screen. Changes to the session or the content
 * that the first load should meet have to come before open.
 */
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneWallFilterView.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {

inline constexpr const char* kPhoneWallDevicesPath = "/api/digital/lookup/accounts/100000001/devices";
inline constexpr const char* kPhoneWallSalesContentPath = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";

// The phone wall of owner1's upgrade of the default line, phones, all filter,
// over the Sandbox in this process.
class PhoneWallScreen : public SandboxScreenTest {
protected:
    // Clears the shared image loader after the base teardown, so that it does not carry over into
    // the next test.
    void TearDown() override {
        SandboxScreenTest::TearDown();
        platform::RemoteImageLoader::setShared(nullptr);
    }
    void SetUp() override {
        SandboxScreenTest::SetUp();
        // Content pictures load as the application's launch sets them up.
        VeltroImageManager::sharedInstance()->setupImageCache();
        signInUser("owner1");
        // The session is started first, because the device type and filter below are written to
        // it.
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
        rizirara::ShoppingEntity::shared()->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        rizirara::ShoppingEntity::shared()->filter = "ALL";
    }

    // Records a failure and returns null when the storyboard yields no such screen, so callers
    // assert the result before use. EXPECT is needed because a gtest ASSERT cannot be used in a
    // function that returns a value.
    std::shared_ptr<PhoneWallViewController> open() {
        auto screen =
            std::dynamic_pointer_cast<PhoneWallViewController>(Utils::getStoryboardInitialViewController("PhoneWall"));
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    static std::shared_ptr<platform::TableView> table(const std::shared_ptr<PhoneWallViewController>& screen) {
        return screen->tableViewManager()->tableView();
    }
    static std::shared_ptr<PhoneWallFilterView> bar(const std::shared_ptr<PhoneWallViewController>& screen) {
        return screen->presenter()->viewBuilder()->filterSortView();
    }
    // The device names of the rows, top to bottom.
    static std::vector<std::string> deviceRows(const std::shared_ptr<PhoneWallViewController>& screen) {
        std::vector<std::string> names;
        auto rows = table(screen);
        for (int row = 0; row < rows->numberOfRows(0); ++row) {
            // Rows of another cell type, such as the spacer on top, fail the cast and are skipped.
            // The first name therefore belongs to table row 1, and an empty wall gives an empty
            // list.
            auto cell = std::dynamic_pointer_cast<PhoneSpecsTableViewCell>(rows->cellForRow({0, row}));
            if (cell && cell->phoneView()) names.push_back(cell->phoneView()->phoneTitle()->text());
        }
        return names;
    }
    std::size_t requestCount() const { return transport->requests().size(); }
    // Opens the sheet of the button and picks the option titled so.
    void choose(const std::shared_ptr<platform::Button>& button, const std::string& option) {
        // A failed ASSERT here leaves just this helper; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(platform::UIDriver::tapButton(button).ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
        auto sheet = shownAlert();
        ASSERT_TRUE(sheet) << "the choice sheet shows";
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(sheet, option).ok()) << option << ": " << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // The upgrade page without one of its sections, answered from now on.
    void salesContentWithout(const std::string& section) {
        // The leading slash is cut off because appending an absolute path with the / operator
        // would discard the fixtures folder.
        std::ifstream in(server->fixturesDir() / "content" / "en" / std::string(kPhoneWallSalesContentPath).substr(1));
        auto page = nlohmann::json::parse(in);
        auto& children = page["children"];
        for (auto child = children.begin(); child != children.end();) {
            // erase returns the element after the removed one, so the iterator advances only when
            // nothing was erased. Stepping on after an erase would skip a section.
            child = (*child)["id"] == section ? children.erase(child) : child + 1;
        }
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = kPhoneWallSalesContentPath;
        // The fault mechanism serves an ordinary successful answer here: status 200 with the
        // shortened page.
        fault.status = 200;
        fault.body = page.dump();
        server->addFault(fault);
        // Without this a page cached earlier could still be used, with the removed section in it.
        forgetCachedAnswers();
    }
};

} // namespace veltro::testing
