/*
 * Gives the keychain tests a common setup and turns the callback-based getToken and saveToken of a
 * store into plain calls that return an Outcome. Each helper starts the operation, marks the
 * moment the call returns, drains the queue and only then hands back what the callbacks recorded.
 * The service, groups, sensor and injected failures are shared by the whole process, so SetUp sets
 * the configuration anew and TearDown clears the simulated state.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/Keychain.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"

namespace veltro::testing {

// What a token read or save delivered.
struct Outcome {
    // Counts success and failure together, so a value other than 1 shows a callback that was lost
    // or came twice.
    int calls = 0;
    bool beforeReturn = false;  // delivered inside the call
    bool onMain = false;
    // Kept apart from token, because a read can succeed with nullopt and a save has no token at
    // all.
    bool gotValue = false;
    std::optional<std::string> token;
    std::shared_ptr<ErrorEntity> error;
};

// Keychain service and group, defaults suite and a Touch ID sensor set up as
// the application does at launch; the main queue and the logs captured.
class KeychainFixture : public ::testing::Test {
protected:
    static constexpr const char* kService = "com.veltro.tests";
    static constexpr const char* kKeychainGroup = "group.keychain";
    static constexpr const char* kDefaultsGroup = "group.com.veltro.defaults";

    void SetUp() override {
        VeltroCommon::shared()->setGroups(kService, kKeychainGroup, kDefaultsGroup);
        platform::BiometricDevice::simulate(platform::BiometryType::touchID);
    }

    void TearDown() override {
        // An injected failure that no operation has met would otherwise hit the next test.
        platform::Keychain::clearInjectedFailures();
        platform::BiometricDevice::reset();
    }

    static std::shared_ptr<platform::UserDefaults> suite() { return platform::UserDefaults::suite(kDefaultsGroup); }
    static platform::Keychain keychain() { return platform::Keychain(kService, kKeychainGroup); }
    // Same service and group as keychain(), so both address the same items; only the protection
    // given to a written item differs.
    static platform::Keychain biometricKeychain() {
        return keychain().accessibility(platform::KeychainAccessibility::whenPasscodeSetThisDeviceOnly,
                                        platform::AuthenticationPolicy::biometryCurrentSet);
    }
    platform::TimePoint now() const { return platform::Clock::current()->now(); }
    platform::TimePoint inSeconds(double s) const {
        // The cast brings fractional seconds to whole microseconds, dropping anything finer; a
        // negative s gives a moment in the past.
        return now() + std::chrono::duration_cast<std::chrono::microseconds>(platform::Seconds(s));
    }

    // Reads through anything with getToken(type, success, failure); the main
    // queue is drained afterwards.
    template <typename Store>
    Outcome read(Store& store, const std::string& type) {
        // Shared and captured by value, so a callback that arrives after this function has
        // returned still writes to live memory.
        auto outcome = std::make_shared<Outcome>();
        auto returned = std::make_shared<bool>(false);
        store.getToken(
            type,
            [outcome, returned](std::optional<std::string> token) {
                ++outcome->calls;
                // While getToken runs, returned is false and this gives true. A callback run later
                // from the queue finds it true and gives false. Setting the mark after the drain
                // would make every callback look immediate.
                outcome->beforeReturn = !*returned;
                outcome->onMain = platform::DispatchQueue::isMainThread();
                outcome->gotValue = true;
                outcome->token = std::move(token);
            },
            [outcome, returned](std::shared_ptr<ErrorEntity> error) {
                ++outcome->calls;
                outcome->beforeReturn = !*returned;
                outcome->onMain = platform::DispatchQueue::isMainThread();
                outcome->error = std::move(error);
            });
        *returned = true;
        log.drain();
        return *outcome;
    }

    template <typename Store>
    Outcome save(Store& store, const std::string& token, const std::string& type, platform::TimePoint expiry,
                 std::optional<bool> isBiometrics = std::nullopt) {
        // Works as in read; success carries no value, so gotValue alone records it.
        auto outcome = std::make_shared<Outcome>();
        auto returned = std::make_shared<bool>(false);
        store.saveToken(
            token, type, expiry, isBiometrics,
            [outcome, returned] {
                ++outcome->calls;
                outcome->beforeReturn = !*returned;
                outcome->onMain = platform::DispatchQueue::isMainThread();
                outcome->gotValue = true;
            },
            [outcome, returned](std::shared_ptr<ErrorEntity> error) {
                ++outcome->calls;
                outcome->beforeReturn = !*returned;
                outcome->onMain = platform::DispatchQueue::isMainThread();
                outcome->error = std::move(error);
            });
        *returned = true;
        log.drain();
        return *outcome;
    }

    // True when a captured log or console line contains `text`.
    bool logged(const std::string& text) { return log.contains(text); }

    LogCapture log;
};

} // namespace veltro::testing
