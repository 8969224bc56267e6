/*
 * Prepares an environment list for the endpoint tests and makes it current. SetUp writes the list
 * as a property list into a folder of its own, points VELTRO_RESOURCES there, loads the file into
 * the shared repository and selects an entry. Tests then switch the language or the environment
 * and compare endpoint URLs with base(), which rebuilds the link that the list was written with.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "VeltroCommon/Data/Connection/HttpMethod.hpp"
#include "VeltroCommon/Domain/Endpoints/ApiType.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro::testing {

// An environment list of two entries made current through the shared
// repository: "full" lists every server kind the endpoints use, with English
// and Spanish links that differ; "bare" lists only a Mule link.
class CareEndPointTest : public ::testing::Test {
protected:
    // The tag goes to the device settings and to base(), which must agree on which tags count as
    // Spanish.
    static constexpr const char* kLanguages[] = {"en-US", "es-US"};

    // The order matters: folder, environment variable, file, load, selection. A failed ASSERT
    // leaves SetUp early, and GoogleTest then skips the test body but still runs TearDown.
    void SetUp() override {
        // Build settings are read from the bundled resources before the folder is redirected.
        ASSERT_FALSE(BuildSettings::current().appGroup().empty());
        resources_ = platform::AppContainer::root() / "endpoint-resources";
        std::filesystem::create_directories(resources_);
        setenv("VELTRO_RESOURCES", resources_.c_str(), 1);
        std::string full;
        // A test that expects a base link of another kind needs that kind added here, or its URL
        // will have no base.
        for (ApiType type : {ApiType::Mule, ApiType::Webview, ApiType::MagAuth, ApiType::TouchComm}) {
            full += link(type);
        }
        const std::string list =
            "<plist version=\"1.0\"><dict><key>environments</key><array>" + environment("full", full) +
            environment("bare", "<dict><key>apiType</key><string>Mule</string><key>baseUrl</key>"
                                "<string>https://bare.example/mule</string></dict>") +
            "</array></dict></plist>";
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the repository reads it below.
        std::ofstream(resources_ / "Environments_endpoints.plist") << list;
        auto repository = EnvironmentRepository::sharedInstance();
        repository->setEnvironments("Environments_endpoints.plist");
        repository->setCurrentEnvironment("full");
        // Checked before the next line dereferences it.
        ASSERT_NE(repository->getCurrentActiveEnvironment(), nullptr);
        ASSERT_EQ(repository->getCurrentActiveEnvironment()->id(), "full");
        useLanguage("en-US");
    }

    // Undoes the language and the folder redirect. The repository keeps its list and selection;
    // the next SetUp loads and selects again.
    void TearDown() override {
        platform::DeviceInfo::reset();
        unsetenv("VELTRO_RESOURCES");
    }

    // Changes a copy of the current device info and sets it back, so the other device fields keep
    // their values.
    static void useLanguage(const std::string& tag) {
        auto info = platform::DeviceInfo::current();
        info.preferredLanguages = {tag};
        platform::DeviceInfo::setCurrent(info);
    }

    static void useBareEnvironment() { EnvironmentRepository::sharedInstance()->setCurrentEnvironment("bare"); }

    // The base link the "full" environment lists for that kind and language.
    static std::string base(ApiType type, const std::string& languageTag) {
        const std::string lang = languageTag.starts_with("es") ? "es" : "en";
        return "https://" + std::string(rawValue(type)) + ".example/" + lang;
    }

    static std::string methodText(HttpMethod m) { return std::string(rawValue(m)); }

private:
    static std::string link(ApiType type) {
        const std::string name(rawValue(type));
        return "<dict><key>apiType</key><string>" + name + "</string><key>baseUrl</key><string>https://" + name +
               ".example/en</string><key>spanishBaseUrl</key><string>https://" + name +
               ".example/es</string></dict>";
    }
    // The id doubles as the label, and `links` must already be finished dict elements, since
    // nothing is escaped here.
    static std::string environment(const std::string& id, const std::string& links) {
        return "<dict><key>id</key><string>" + id + "</string><key>key</key><string>DEV1</string>"
               "<key>label</key><string>" + id + "</string><key>apiList</key><array>" + links + "</array></dict>";
    }

    std::filesystem::path resources_;
};

} // namespace veltro::testing
