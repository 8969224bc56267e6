/*
 * Gives each test its own Sandbox server, started only when something first asks for it, and
 * helpers that send plain or signed requests to it. Set-up only fills the options, so a test or a
 * derived class can still change them until that first call; later changes need a restart.
 * Requests, keys and sign-ins all pass through server(), which starts it and sets the port. Log
 * lines are collected under a mutex, apart from the server's own life.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.hpp"
#include "tests/Sandbox/SandboxTestSupport.hpp"

namespace sandboxtest {

// A Sandbox on a free port over the tiny fixtures, with test keys, the
// virtual clock, and a client that sends targets unchanged.
class SandboxServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        options.fixturesDir = writeTinyFixtures();
        options.keys = testKeys();
        options.magTtlSeconds = 600;
        options.loginTtlSeconds = 300;
        options.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            logLines.push_back(line);
        };
    }

    void TearDown() override {
        // Stopped while the log members still exist: members are destroyed in reverse order, so
        // logLines and logMutex go before server_. A test that never used the server has none to
        // stop.
        if (server_) server_->stop();
    }

    sandbox::SandboxServer& server() {
        if (!server_) {
            server_ = std::make_unique<sandbox::SandboxServer>(options);
            // Port 0 lets the system choose a free one, and start returns the number chosen.
            port = server_->start(0);
            EXPECT_GT(port, 0);
        }
        return *server_;
    }

    // The next request starts a new server of the same options: what the
    // last one was told is forgotten.
    void restartServer() {
        if (server_) server_->stop();
        // The port keeps its old number until server() runs again; the log lines stay.
        server_.reset();
    }

    httplib::Client client() {
        // Must come before the client is built, since port is -1 until the first start.
        server();
        httplib::Client c("127.0.0.1", port);
        // Encoding again would turn "%2F" into "%252F", and the target sent would no longer be the
        // one that was signed.
        c.set_url_encode(false);
        c.set_read_timeout(10, 0);
        return c;
    }

    httplib::Result get(const std::string& target, const httplib::Headers& headers = {}) {
        return client().Get(target.c_str(), headers);
    }
    httplib::Result post(const std::string& target, const std::string& body, const httplib::Headers& headers = {}) {
        return client().Post(target.c_str(), headers, body, "application/json");
    }
    httplib::Result signedGet(const std::string& target, const std::optional<std::string>& token = std::nullopt) {
        return get(target, gatewayHeaders("GET", target, "", token, keys()));
    }
    httplib::Result signedPost(const std::string& target, const nlohmann::json& body,
                               const std::optional<std::string>& token = std::nullopt) {
        // Serialized once, so the text that is hashed and signed is byte for byte the body sent.
        const std::string text = body.dump();
        return post(target, text, gatewayHeaders("POST", target, text, token, keys()));
    }

    // Asks the server and not the options, whose keys a derived class may have reset.
    const sandbox::SandboxKeys& keys() { return server().keys(); }

    // The device session's access token for that MDN.
    std::string magToken(const std::string& mdn = "5550000001") {
        auto res = get("/", {{"client_id", keys().magClientKey}, {"mdn", mdn}});
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
        // Without an answer the token is empty; a body that is not JSON throws here, unlike in
        // login.
        return res ? nlohmann::json::parse(res->body).value("access_token", "") : "";
    }

    // The password sign-in's answer.
    nlohmann::json login(const std::string& user = "owner", const std::string& password = "pw-owner") {
        auto res = signedPost("/api/digital/auth/authentication",
                              {{"username", user}, {"password", password}, {"client_id", keys().loginClientKey},
                               {"grant_type", "password"}});
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
        // A body that is not JSON gives a discarded value and no answer gives null;
        // contains("access_token") is false for both.
        return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
    }

    std::vector<std::string> logged() {
        // The copy is made under the lock because the server's log callback may be adding a line
        // at the same time.
        std::lock_guard lock(logMutex);
        return logLines;
    }

    std::shared_ptr<platform::TestRunLoop> loop;
    sandbox::SandboxOptions options;
    int port = -1;

private:
    std::unique_ptr<sandbox::SandboxServer> server_;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

} // namespace sandboxtest
