#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Environment/EnvironmentGroup.hpp"

namespace veltro {

// The values of one environment group.
struct EnvironmentGroupSettings {
    std::string muleHMACKey;             // gateway signing key
    std::string keyedHashKey;            // key record of the keyed-hash component (bytes)
    std::string businessChatIdentifier;
};

// Identifiers and keys of the build kind, read from the settings file among the
// application's resources ("Settings_qa.plist" or "Settings_prod.plist").
// A value the file lacks reads as the empty text (an empty list for the hosts).
class BuildSettings {
public:
    // The settings of this build kind, read once on first use. When the file
    // cannot be read every value is empty and the debug log says so.
    static const BuildSettings& current();
    // Reads one settings file; nothing when it is missing or has no dictionary root.
    static std::optional<BuildSettings> load(const std::filesystem::path& file);
    // The settings file name of this build kind.
    static std::string fileName();

    const std::string& dizeId() const { return dizeId_; }
    const std::string& mccCode() const { return mccCode_; }
    const std::string& mncCode() const { return mncCode_; }
    const std::string& sessionReplayAppKeyQA() const { return sessionReplayAppKeyQA_; }
    const std::string& sessionReplayAppKeyProduction() const { return sessionReplayAppKeyProduction_; }
    // The API key name of the gateway authorization value.
    const std::string& apiKeyName() const { return apiKeyName_; }
    // The base signer's default key.
    const std::string& defaultHMACKey() const { return defaultHMACKey_; }
    const EnvironmentGroupSettings& group(EnvironmentGroup group) const;
    // The carrier's link hosts whose redirects are not followed.
    const std::vector<std::string>& blockedHosts() const { return blockedHosts_; }
    const std::string& keychainService() const { return keychainService_; }
    const std::string& keychainGroup() const { return keychainGroup_; }
    // Application-group identifier of the build kind.
    const std::string& appGroup() const { return appGroup_; }
    // The MDN answered while none is known.
    const std::string& defaultMDN() const { return defaultMDN_; }

private:
    std::string dizeId_;
    std::string mccCode_;
    std::string mncCode_;
    std::string sessionReplayAppKeyQA_;
    std::string sessionReplayAppKeyProduction_;
    std::string apiKeyName_;
    std::string defaultHMACKey_;
    EnvironmentGroupSettings testGroup_;
    EnvironmentGroupSettings productionGroup_;
    std::vector<std::string> blockedHosts_;
    std::string keychainService_;
    std::string keychainGroup_;
    std::string appGroup_;
    std::string defaultMDN_;
};

} // namespace veltro
