#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

namespace veltro::testing {

// Writes an environment list into a resource folder of the test's own, loads it
// into the shared repository and selects environments and device languages.
class EndPointTestEnvironment : public ::testing::Test {
protected:
    // One "apiList" entry; no "spanishBaseUrl" key when `spanish` is empty.
    static std::string link(const std::string& type, const std::string& base, const std::string& spanish = "") {
        std::string entry = "<dict><key>apiType</key><string>" + type + "</string><key>baseUrl</key><string>" +
                            base + "</string>";
        if (!spanish.empty()) {
            entry += "<key>spanishBaseUrl</key><string>" + spanish + "</string>";
        }
        return entry + "</dict>";
    }

    static std::string environment(const std::string& id, const std::string& key, const std::string& links) {
        return "<dict><key>id</key><string>" + id + "</string><key>key</key><string>" + key +
               "</string><key>label</key><string>" + id + "</string><key>apiList</key><array>" + links +
               "</array></dict>";
    }

    void SetUp() override {
        // The build settings come from the bundled resources: read them before
        // the resource folder is redirected.
        ASSERT_FALSE(BuildSettings::current().appGroup().empty());
        resources_ = platform::AppContainer::root() / "endpoint-resources";
        std::filesystem::create_directories(resources_);
        setenv("VELTRO_RESOURCES", resources_.c_str(), 1);
    }

    void TearDown() override {
        unsetenv("VELTRO_RESOURCES");
        platform::DeviceInfo::reset();
    }

    // Loads the given environments into the shared repository and selects the first.
    void loadEnvironments(const std::vector<std::string>& environments) {
        std::string body;
        for (const auto& e : environments) {
            body += e;
        }
        std::ofstream(resources_ / "Environments_endpoints.plist")
            << "<plist version=\"1.0\"><dict><key>environments</key><array>" << body << "</array></dict></plist>";
        auto repository = EnvironmentRepository::sharedInstance();
        repository->setEnvironments("Environments_endpoints.plist");
        ASSERT_FALSE(repository->environments().empty());
        repository->setCurrentEnvironment(repository->environments().front()->id());
    }

    // One environment whose links of every server kind differ between the languages.
    void loadBilingualEnvironment() {
        std::string links;
        for (const char* kind :
             {"Mule", "Webview", "MagAuth", "AEM", "XRK", "ZOP", "TouchComm", "EphemeralTokenizer"}) {
            std::string lower = kind;
            for (char& c : lower) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            links += link(kind, "https://" + lower + ".example", "https://es-" + lower + ".example/es");
        }
        loadEnvironments({environment("bilingual", "ST1", links)});
    }

    static void selectEnvironment(const std::string& id) {
        EnvironmentRepository::sharedInstance()->setCurrentEnvironment(id);
    }

    static void setLanguages(std::vector<std::string> languages) {
        auto info = platform::DeviceInfo::current();
        info.preferredLanguages = std::move(languages);
        platform::DeviceInfo::setCurrent(info);
    }

    // The two device languages every endpoint table runs under, with the
    // gateway link of the bilingual environment that each selects.
    struct Language {
        const char* tag;
        const char* muleBase;
    };
    static constexpr Language kLanguages[] = {{"en-US", "https://mule.example"},
                                              {"es-US", "https://es-mule.example/es"}};

private:
    std::filesystem::path resources_;
};

} // namespace veltro::testing
