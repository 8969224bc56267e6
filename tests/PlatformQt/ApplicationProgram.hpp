#pragma once

// The program veltro-beta itself started against a Sandbox in the test's
// process, with the shipped resources and environment lists that name that
// Sandbox, and an application folder of its own for each start.
#include "ChildProgram.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/System/AppContainer.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/SandboxServer.hpp"

// VELTRO_BETA: the program's path, defined for each test file that starts it.

namespace application_program {

// The answer to `method` `path` held back `seconds` once (the request has
// reached the Sandbox, its answer has not reached the program).
inline sandbox::Fault heldOnce(const std::string& method, const std::string& path, int seconds) {
    sandbox::Fault held;
    held.method = method;
    held.path = path;
    held.delayMs = seconds * 1000;
    held.times = 1;
    return held;
}

inline int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
}

class ApplicationProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(sandbox_.start(0), 0);
        folder_ = platform::AppContainer::root() / "program";
        // Each run starts from nothing: a repeat of the test in the same
        // process finds the folders of the run before it.
        std::filesystem::remove_all(folder_);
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
        // The program makes the socket's folder for the user.
        socket_ = folder_ / "channel" / "instance.sock";
    }
    void TearDown() override { sandbox_.stop(); }

    // The environment of a start with its own application folder (`home`).
    std::map<std::string, std::optional<std::string>> environment(const std::string& home,
                                                                  std::optional<std::filesystem::path> socket = std::nullopt) {
        std::filesystem::create_directories(folder_ / home);
        return {
            {"VELTRO_HOME", (folder_ / home).string()},
            {"VELTRO_RESOURCES", resources_.string()},
            {"VELTRO_INSTANCE_SOCKET", socket.value_or(socket_).string()},
            // The Sandbox on the loopback counts as the network, as scripts/run says.
            {"VELTRO_ASSUME_ONLINE", "1"},
        };
    }
    // The same without a display at all: the text mode.
    std::map<std::string, std::optional<std::string>> environmentWithoutDisplay(const std::string& home) {
        auto env = environment(home);
        env["DISPLAY"] = std::nullopt;
        env["WAYLAND_DISPLAY"] = std::nullopt;
        env["QT_QPA_PLATFORM"] = std::nullopt;
        return env;
    }
    // The program with its own application folder (`home`), as a person starts it.
    qttest::ChildRun run(const std::string& home, std::vector<std::string> arguments, bool window = false,
                         std::optional<std::filesystem::path> socket = std::nullopt) {
        auto env = environment(home, socket);
        if (window) env["QT_QPA_PLATFORM"] = "offscreen";
        return qttest::runProgram(VELTRO_BETA, env, std::chrono::seconds(60), std::move(arguments));
    }
    // What the application's log files in the documents folder of `home` hold.
    std::string logFiles(const std::string& home) const {
        std::string logs;
        const auto documents = folder_ / home / "Documents";
        if (!std::filesystem::exists(documents)) return logs;
        for (const auto& entry : std::filesystem::directory_iterator(documents)) {
            if (entry.path().extension() != ".log") continue;
            std::stringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            logs += text.str();
        }
        return logs;
    }

    // Waits for the running start's socket, as a second process starting up would.
    bool waitUntilListening() const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!std::filesystem::exists(socket_) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::filesystem::exists(socket_);
    }

    sandbox::SandboxServer sandbox_;
    std::filesystem::path folder_;
    std::filesystem::path resources_;
    std::filesystem::path socket_;
};

} // namespace application_program
