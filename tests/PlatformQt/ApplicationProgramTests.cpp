// The program veltro-beta itself against a Sandbox in this process: its text
// outline after each step, its arguments, and one running instance taking the
// link of a second start.
#include "ChildProgram.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "Platform/System/AppContainer.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace application_program_tests {

int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
}

class ApplicationProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(sandbox_.start(0), 0);
        folder_ = platform::AppContainer::root() / "program";
        std::filesystem::create_directories(folder_);
        // The shipped resources, with the environment lists naming this Sandbox.
        resources_ = folder_ / "resources";
        std::filesystem::copy(VELTRO_SHIPPED_RESOURCES, resources_, std::filesystem::copy_options::recursive);
        for (const char* list : {"Environments_qa.plist", "Environments_prod.plist"}) {
            std::stringstream text;
            text << std::ifstream(resources_ / list).rdbuf();
            std::string content = text.str();
            const std::string shipped = "http://127.0.0.1:8480";
            for (std::size_t at; (at = content.find(shipped)) != std::string::npos;) {
                content.replace(at, shipped.size(), sandbox_.baseUrl());
            }
            std::ofstream(resources_ / list, std::ios::trunc) << content;
        }
        socket_ = folder_ / "instance.sock";
    }
    void TearDown() override { sandbox_.stop(); }

    // The program with its own application folder (`home`), as a person starts it.
    qttest::ChildRun run(const std::string& home, std::vector<std::string> arguments, bool window = false) {
        std::filesystem::create_directories(folder_ / home);
        std::map<std::string, std::optional<std::string>> env{
            {"VELTRO_HOME", (folder_ / home).string()},
            {"VELTRO_RESOURCES", resources_.string()},
            {"VELTRO_INSTANCE_SOCKET", socket_.string()},
        };
        if (window) env["QT_QPA_PLATFORM"] = "offscreen";
        return qttest::runProgram(VELTRO_BETA, env, std::chrono::seconds(60), std::move(arguments));
    }

    sandbox::SandboxServer sandbox_;
    std::filesystem::path folder_;
    std::filesystem::path resources_;
    std::filesystem::path socket_;
};

TEST_F(ApplicationProgram, TextModePrintsTheOutlineOfTheScreenAfterEachStep) {
    const auto text = run("text", {"--text"});
    ASSERT_TRUE(text.ended) << text.err;
    EXPECT_FALSE(text.signalled) << text.err;
    EXPECT_NE(text.out.find("screen: WelcomeViewController"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Welcome to MyVeltro"), std::string::npos) << "the outline follows the step";
    // A cold start waits at the location question for a person.
    EXPECT_NE(text.out.find("screen: LocationPreferenceViewController"), std::string::npos) << text.out;
    EXPECT_EQ(text.status, 1) << "the tab bar was not reached";

    const auto wrong = run("wrong", {"--colour"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("usage: veltro-beta"), std::string::npos) << wrong.err;
}

TEST_F(ApplicationProgram, ASecondStartHandsItsLinkToTheRunningWindowAndEnds) {
    qttest::ChildRun first;
    std::thread running([&] { first = run("first", {}, true); });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(socket_) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a second process starting up
    }
    ASSERT_TRUE(std::filesystem::exists(socket_)) << "the first start listens";
    const auto second = run("second", {"--open", "https://www.veltro.example/myaccount/billing"});
    running.join();

    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("handed the entry to the running window"), std::string::npos) << second.out;
    EXPECT_EQ(second.out.find("screen:"), std::string::npos) << "the second start shows nothing of its own";
    ASSERT_TRUE(first.ended) << first.err;
    // The link starts the road again at a new welcome screen in the running window.
    EXPECT_GE(count(first.out, "screen: WelcomeViewController"), 2) << first.out;
    EXPECT_EQ(first.out.find("www.veltro.example/myaccount/billing"), std::string::npos)
        << "the link itself is not printed";
    EXPECT_FALSE(std::filesystem::exists(socket_)) << "an instance that ends removes its socket";
}

} // namespace application_program_tests
