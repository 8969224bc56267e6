#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "Platform/Net/HttpTransport.hpp"
#include "tests/EndToEnd/LeftFilesCheck.hpp"
#include "tests/support/InFlightTransport.hpp"
#include "tests/support/SandboxEnvironmentList.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro::testing {

// One outcome of an asynchronous call: success (with an optional value) or an error.
template <typename Value = bool>
struct Outcome {
    int calls = 0;
    std::optional<Value> value;
    std::shared_ptr<ErrorEntity> error;

    std::function<void()> succeed() {
        return [this] {
            ++calls;
            value = Value{};
        };
    }
    // Keeps the value a success closure is given.
    std::function<void(Value)> receive() {
        return [this](Value received) {
            ++calls;
            value = std::move(received);
        };
    }
    std::function<void(std::shared_ptr<ErrorEntity>)> fail() {
        return [this](std::shared_ptr<ErrorEntity> e) {
            ++calls;
            error = std::move(e);
        };
    }
    std::string code() const { return error && error->code ? *error->code : std::string(); }
};

// A Sandbox on a free loopback port, and the framework set up as the launch
// does it, with an environment list whose "Sandbox" entry names that port.
// Requests travel through libcurl; the main queue is a TestRunLoop.
class SandboxEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        loop_ = platform::TestRunLoop::install();
        // The build settings come from the bundled resources: read them before
        // the resource folder is redirected.
        const BuildSettings& settings = BuildSettings::current();
        ASSERT_FALSE(settings.appGroup().empty());
        auto framework = VeltroCommon::shared();
        framework->setIsQAMode(true);
        framework->setGroups(settings.keychainService(), settings.keychainGroup(), settings.appGroup());

        // Counts the exchanges still on their way, so that waits on the wall
        // clock are made only for them.
        inFlight_ = std::make_shared<testsupport::InFlightTransport>(platform::HttpTransport::shared());
        platform::HttpTransport::setShared(inFlight_);

        sandbox_ = std::make_unique<sandbox::SandboxServer>(sandboxOptions());
        ASSERT_GT(sandbox_->start(0), 0);
        // The Sandbox on the loopback is reachable also where the loopback is
        // the only network, as scripts/run says to the application.
        setenv("VELTRO_ASSUME_ONLINE", "1", 1);

        resources_ = platform::AppContainer::root() / "e2e-resources";
        std::filesystem::create_directories(resources_);
        setenv("VELTRO_RESOURCES", resources_.c_str(), 1);
        writeSandboxEnvironmentList(resources_, sandbox_->baseUrl());
        auto repository = EnvironmentRepository::sharedInstance();
        repository->setEnvironments("Environments_e2e.plist");
        repository->setCurrentEnvironment("Sandbox");
        ASSERT_NE(repository->getCurrentActiveEnvironment(), nullptr);
    }

    // The Sandbox's options; a test that needs other fixtures says so here.
    virtual sandbox::SandboxOptions sandboxOptions() const { return {}; }
    // The Sandbox's fixtures copied into the container as `folder`, with the
    // JSON document at `document` (relative to the fixtures) changed.
    static sandbox::SandboxOptions changedFixtures(const std::string& folder, const std::filesystem::path& document,
                                                   const std::function<void(nlohmann::json&)>& change) {
        sandbox::SandboxOptions options;
        const auto copy = platform::AppContainer::root() / folder;
        std::filesystem::remove_all(copy);
        std::filesystem::copy(options.fixturesDir, copy, std::filesystem::copy_options::recursive);
        std::ifstream in(copy / document);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        auto value = nlohmann::json::parse(text);
        change(value);
        std::ofstream(copy / document) << value.dump(2);
        options.fixturesDir = copy;
        return options;
    }

    void TearDown() override {
        platform::HttpTransport::setShared(nullptr);
        sandbox_->stop();
        unsetenv("VELTRO_ASSUME_ONLINE");
        unsetenv("VELTRO_RESOURCES");
        platform::DeviceInfo::reset();
    }

    // Runs the main queue until `done` holds (real network answers arrive on
    // other threads), then drains what is left.
    void waitFor(const std::function<bool()>& done, double seconds = 20) {
        ASSERT_TRUE(loop_->runUntil(done, seconds)) << "no answer in time";
        loop_->runUntilIdle();
    }
    // One step of a wait on the main queue, true once `done` holds: while an
    // exchange is on its way, its answer is waited for (a quarter second of
    // real time at most); then virtual time moves on by `seconds`. With
    // nothing in flight no real time is spent.
    bool step(const std::function<bool()>& done, double seconds = 0.25) {
        loop_->runUntilIdle();
        if (done()) return true;
        if (inFlight_->inFlight() > 0) {
            loop_->runUntil([&] { return done() || inFlight_->inFlight() == 0; }, 0.25);
            if (done()) return true;
        }
        loop_->advance(seconds);
        return done();
    }
    template <typename V>
    void waitFor(const Outcome<V>& outcome, double seconds = 20) {
        waitFor([&] { return outcome.calls > 0; }, seconds);
        EXPECT_EQ(outcome.calls, 1);
    }

    // No file the run left in the application's folder (caches, defaults,
    // keychain file, logs) holds the secret.
    static void expectNoFileHolds(const std::string& secret) {
        forEachLeftFile([&](const std::filesystem::path& file, const std::string& bytes) {
            EXPECT_EQ(bytes.find(secret), std::string::npos) << file << " holds " << secret;
        });
    }
    // The same for a short code (a security code, a PIN), which a random id or
    // a longer number of the run may hold by chance: the code is looked for as
    // a value of its own.
    static void expectNoFileHoldsCode(const std::string& code) {
        forEachLeftFile([&](const std::filesystem::path& file, const std::string& bytes) {
            EXPECT_FALSE(LeftFilesCheck::holdsCode(bytes, code)) << file << " holds " << code;
        });
    }
    static void forEachLeftFile(const std::function<void(const std::filesystem::path&, const std::string&)>& check) {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(platform::AppContainer::root(), ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            std::ifstream in(it->path(), std::ios::binary);
            check(it->path(), std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        }
    }
    // The device session of the default MDN (account 100000001).
    void signInDevice() {
        Outcome<> device;
        rizirara::AuthenticationInteractorImpl().magLogin(device.succeed(), device.fail(), nullptr);
        waitFor(device);
        ASSERT_TRUE(device.value) << device.code();
    }
    // A Sandbox user signs in with the fixtures' password for them ("test-<user>-pass").
    void signInUser(const std::string& user) {
        Outcome<> signedIn;
        rizirara::AuthenticationInteractorImpl().login(
            user, "test-" + user + "-pass",
            [&signedIn](std::shared_ptr<rizirara::UserEntity>) {
                ++signedIn.calls;
                signedIn.value = true;
            },
            signedIn.fail(), nullptr);
        waitFor(signedIn);
        ASSERT_TRUE(signedIn.value) << signedIn.code();
    }
    static void useLanguage(const std::string& language) {
        auto info = platform::DeviceInfo::current();
        info.preferredLanguages = {language};
        platform::DeviceInfo::setCurrent(info);
    }

    std::shared_ptr<platform::TestRunLoop> loop_;
    std::unique_ptr<sandbox::SandboxServer> sandbox_;
    std::shared_ptr<testsupport::InFlightTransport> inFlight_;
    std::filesystem::path resources_;

};

} // namespace veltro::testing
