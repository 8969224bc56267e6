#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/SandboxOptions.hpp"

namespace rizirara::testing {

// The Sandbox's content documents, as the content server answers them.
struct ContentFixtures {
    static constexpr const char* kUpgradePage =
        "content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
    static constexpr const char* kPaymentOptions = "etc/adminpage.getcontent.device-payment-options.json";
    static constexpr const char* kShippingOptions = "etc/adminpage.getcontent.device-shipping-options.json";
    static constexpr const char* kTradeIn = "content/dam/veltro/commerce/tradein-dropdown.config.json";
    static constexpr const char* kShop = "content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json";

    // The text of a document served by path ("en" or "es").
    static std::string text(const std::string& path, const std::string& language = "en") {
        return read(sandbox::SandboxOptions::defaultFixturesDir() / "content" / language / path);
    }
    static nlohmann::json json(const std::string& path, const std::string& language = "en") {
        return nlohmann::json::parse(text(path, language));
    }
    // A document of the ones addressed by ids ("devices", "plans", "services",
    // "equipment-protection").
    static nlohmann::json byIds(const std::string& name, const std::string& language = "en") {
        return nlohmann::json::parse(
            read(sandbox::SandboxOptions::defaultFixturesDir() / "salescontent" / language / (name + ".json")));
    }
    // The upgrade page's child of that id.
    static nlohmann::json section(const std::string& id, const std::string& language = "en") {
        const nlohmann::json page = json(kUpgradePage, language);
        for (const auto& child : page["children"]) {
            if (child["id"] == id) return child;
        }
        return nullptr;
    }

private:
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

} // namespace rizirara::testing
