/*
 * Puts cache tests in a controlled world: a test run loop, a virtual clock, two session
 * repositories, a chosen language and a captured console. SetUp builds it before the test body,
 * and TearDown detaches the sink, resets the device information and drops the shared session. A
 * test steers the caches with the sign-in, language and clock helpers, then checks them through
 * file names and log lines.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/Crypto.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro::testing {

// Virtual time, a signed-out user, English, the shared cache folder, and the
// debug log captured from the console.
class CacheFixture : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        // Read only after the run loop is installed. The cast gives null for any clock that is not
        // virtual, and the assert then ends SetUp before the clock is used.
        clock = std::dynamic_pointer_cast<platform::VirtualClock>(platform::Clock::current());
        ASSERT_NE(clock, nullptr);
        VeltroCommon::shared()->setIsQAMode(true);
        VeltroCommon::shared()->setIsDebugMode(true);
        VeltroCommon::shared()->setDefaultsGroup("group.records.test");
        platform::Console::setSink([this](std::string_view line) { logLines.emplace_back(line); });
        signedOut = std::make_shared<SessionRepository>();
        signedIn = std::make_shared<SessionRepository>();
        signedIn->setLoginSession(OAuthEntity("token", clock->now()));
        signOut();
        setLanguage("en-US");
        auto folderPath = FileUtils::getDirectoryPath();
        ASSERT_TRUE(folderPath.has_value());
        folder = *folderPath;
        ASSERT_TRUE(std::filesystem::is_directory(folder));
        // Lines posted during setup are delivered first and then dropped, so a test that expects
        // an empty log sees only its own lines.
        loop->runUntilIdle();
        logLines.clear();
    }

    void TearDown() override {
        // The sink captures this fixture, so it must be detached before the object goes away.
        platform::Console::setSink(nullptr);
        platform::DeviceInfo::reset();
        SessionRepository::setSharedInstance(nullptr);
    }

    void signIn() { SessionRepository::setSharedInstance(signedIn); }
    void signOut() { SessionRepository::setSharedInstance(signedOut); }

    void setLanguage(const std::string& tag) {
        // Starts from the current values so that only the language list changes.
        auto info = platform::DeviceInfo::current();
        info.preferredLanguages = {tag};
        platform::DeviceInfo::setCurrent(info);
    }

    static void configure(nlohmann::json document) { ConfigManager::setConfigurationDict(std::move(document)); }

    // The names in the cache folder.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    static std::string digest(std::string_view suffix) { return platform::hex(platform::md5(suffix)); }

    // Debug-log lines written so far (they are posted to the main queue).
    std::vector<std::string> log() {
        // Running the loop is a side effect: whatever else is pending on it runs too.
        loop->runUntilIdle();
        return logLines;
    }

    bool logged(std::string_view part) {
        for (const auto& line : log()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<platform::VirtualClock> clock;
    std::shared_ptr<SessionRepository> signedOut;
    std::shared_ptr<SessionRepository> signedIn;
    std::filesystem::path folder;
    std::vector<std::string> logLines;
};

} // namespace veltro::testing
