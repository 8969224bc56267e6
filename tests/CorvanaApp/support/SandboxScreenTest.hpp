#pragma once

#include "Platform/Net/HttpTransport.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "tests/CorvanaApp/support/SandboxTransport.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/support/SandboxEnvironmentList.hpp"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace veltro::testing {

// The application as a person meets it, answered by the Sandbox's one world
// in this process (no socket, virtual time): the device session of the
// default line (account 100000001) signed in through the Sandbox, optionally
// a user's sign-in, and the tab bar of the application's own landing screens.
class SandboxScreenTest : public ScreenTest {
public:
    // Where the environment says the Sandbox's servers are; the transport answers in process.
    static constexpr const char* kSandboxOrigin = "http://127.0.0.1:8480";

    // The Sandbox user signs in with the fixtures' password ("test-<user>-pass").
    void signInUser(const std::string& user) {
        bool done = false;
        rizirara::AuthenticationInteractorImpl().login(
            user, "test-" + user + "-pass", [&done](std::shared_ptr<rizirara::UserEntity>) { done = true; },
            [&done](std::shared_ptr<ErrorEntity>) { done = true; }, nullptr);
        loop->runUntilIdle();
        ASSERT_TRUE(done) << "the sign-in of " << user << " was answered";
    }
    // The application's own English texts and spoken texts in place of the
    // test's, so a screen reads as a person sees and hears it.
    void useTheApplicationsEnglishTexts() {
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory();
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        for (const char* table : {"Localizable_en.json", "LocalizableAccessibility_en.json"}) {
            std::filesystem::copy_file(bundled / table, resources / table,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    // The tabs built again from the application's storyboards, the Account tab selected.
    void rebuildTabs() {
        tabs->setTabsMaker({});
        tabs->resetAllControllers();
        loop->runUntilIdle();
    }

    using ScreenTest::loop;
    using ScreenTest::resources;
    using ScreenTest::push;
    using ScreenTest::root;
    using ScreenTest::tabs;
    using ScreenTest::window;
    using ScreenTest::selectedStack;
    using ScreenTest::shownAlert;
    using ScreenTest::topMost;
    using ScreenTest::topScreen;

    std::shared_ptr<sandbox::SandboxServer> server;
    std::shared_ptr<SandboxTransport> transport;

    // The next request of the method and path (a route's template or a path
    // as asked) is answered with the status, and the body when one is given:
    // a failure, or a record other than the Sandbox's.
    void answerNextRequest(const std::string& method, const std::string& path, int status,
                           std::optional<std::string> body = std::nullopt) {
        sandbox::Fault fault;
        fault.method = method;
        fault.path = path;
        fault.status = status;
        fault.body = std::move(body);
        fault.times = 1;
        server->addFault(fault);
    }
    // The next request fails with status 500 and an error that says the
    // message, written as its server writes errors (the checkout's gateway
    // wraps them, the content server does not).
    void failNextSaying(const std::string& method, const std::string& path, const std::string& message) {
        const nlohmann::json errors{{"errors", nlohmann::json::array({{{"code", "FAILED"}, {"message", message}}})}};
        const bool checkout = path.starts_with("/api/digital/inappupgrade/");
        answerNextRequest(method, path, 500, (checkout ? nlohmann::json{{"error", errors}} : errors).dump());
    }
    // The path of the first request whose address holds `part` (without the origin and query).
    std::string pathOf(const std::string& part) const {
        for (const auto& request : transport->requests()) {
            if (request.url.find(part) == std::string::npos) continue;
            auto path = request.url.substr(std::string(kSandboxOrigin).size());
            return path.substr(0, path.find('?'));
        }
        return {};
    }
    // The next GET of the path is answered with this record.
    void answerNextGet(const std::string& path, const nlohmann::json& body) {
        answerNextRequest("GET", path, 200, body.dump());
    }

protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The environment and mode the Sandbox's own tests launch with: its servers all at one origin.
        VeltroCommon::shared()->setIsQAMode(true);
        writeSandboxEnvironmentList(resources, kSandboxOrigin);
        auto environments = EnvironmentRepository::sharedInstance();
        environments->setEnvironments("Environments_e2e.plist");
        environments->setCurrentEnvironment("Sandbox");
        // The Sandbox reads its keys from the bundled environments, not from the test's resources.
        unsetenv("VELTRO_RESOURCES");
        server = std::make_shared<sandbox::SandboxServer>();
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        transport = std::make_shared<SandboxTransport>(server);
        platform::HttpTransport::setShared(transport);
        forgetCachedAnswers();
        endAllSessions();
        // The Sandbox's campaign was seen at an earlier start: it does not cover every screen.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        bool signedIn = false;
        std::string refusal;
        rizirara::AuthenticationInteractorImpl().magLogin(
            [&signedIn] { signedIn = true; },
            [&refusal](std::shared_ptr<ErrorEntity> error) {
                refusal = error && error->code ? *error->code : "an error";
                if (error && error->message) refusal += ": " + *error->message;
            },
            nullptr);
        loop->runUntilIdle();
        std::string asked;
        for (const auto& request : transport->requests()) asked += " " + request.method + " " + request.url;
        ASSERT_TRUE(signedIn) << "the device session of the default line: " << refusal << " (asked:" << asked << ")";
        useAccount(kAccount);
    }
    void TearDown() override {
        loop->runUntilIdle();
        ScreenTest::TearDown();
    }
};

} // namespace veltro::testing
