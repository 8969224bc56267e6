/*
 * Drives SystemBattery against a made-up power-supply tree in the test container. The fixture
 * gives each test a fresh folder, supply() fills it with a subfolder per device holding small text
 * files, and the battery is built on that folder. Readings stay at -1 and unknown until monitoring
 * is switched on, so the tests enable it before they check a reading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/SystemBattery.hpp"

namespace platform {
namespace battery_tests {

class SystemBatteryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so it outlives the fixture object: the first test in a process gets
        // power_supply-1, the next power_supply-2.
        static int n = 0;
        root = AppContainer::root() / ("power_supply-" + std::to_string(++n));
        std::filesystem::create_directories(root);
    }
    void supply(const std::string& name, const std::string& type, const std::string& capacity,
                const std::string& status) {
        auto dir = root / name;
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "type") << type << "\n";
        // An empty capacity or status leaves the file out altogether, as for the mains adapter.
        if (!capacity.empty()) std::ofstream(dir / "capacity") << capacity << "\n";
        if (!status.empty()) std::ofstream(dir / "status") << status << "\n";
    }
    std::filesystem::path root;
};

TEST_F(SystemBatteryTest, LevelAndStateComeFromTheFirstBattery) {
    supply("AC", "Mains", "", "");
    supply("BAT0", "Battery", "42", "Discharging");
    SystemBattery battery(root);
    EXPECT_EQ(battery.level(), -1.0f) << "nothing while monitoring is off";
    EXPECT_EQ(battery.state(), BatteryState::unknown);
    battery.setMonitoringEnabled(true);
    // The capacity file holds a percentage, the level is a fraction: 42 becomes 0.42.
    EXPECT_FLOAT_EQ(battery.level(), 0.42f);
    EXPECT_EQ(battery.state(), BatteryState::unplugged);
}

TEST_F(SystemBatteryTest, StatusTexts) {
    const std::pair<const char*, BatteryState> cases[] = {{"Charging", BatteryState::charging},
                                                          {"Full", BatteryState::full},
                                                          {"Not charging", BatteryState::unplugged},
                                                          {"Discharging", BatteryState::unplugged},
                                                          {"Unknown", BatteryState::unknown}};
    for (const auto& [text, state] : cases) {
        // Opening the files again truncates them, so the new battery sees only this row's text.
        supply("BAT0", "Battery", "100", text);
        SystemBattery battery(root);
        battery.setMonitoringEnabled(true);
        EXPECT_EQ(battery.state(), state) << text;
    }
}

TEST_F(SystemBatteryTest, AHostWithoutABatteryAnswersUnknown) {
    supply("AC", "Mains", "", "");
    // The first folder exists but holds only a mains adapter; the second does not exist.
    for (const auto& dir : {root, root / "missing"}) {
        SystemBattery battery(dir);
        battery.setMonitoringEnabled(true);
        EXPECT_EQ(battery.level(), -1.0f);
        EXPECT_EQ(battery.state(), BatteryState::unknown);
    }
    supply("BAT1", "Battery", "lots", "Charging");
    SystemBattery garbled(root);
    garbled.setMonitoringEnabled(true);
    EXPECT_EQ(garbled.level(), -1.0f);
}

} // namespace battery_tests
} // namespace platform
