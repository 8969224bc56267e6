#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Environment/AuthTokenType.hpp"
#include "VeltroCommon/Domain/Environment/BusinessChatGroup.hpp"
#include "VeltroCommon/Domain/Environment/ClientKeyGroup.hpp"
#include "VeltroCommon/Domain/Environment/SigningGroup.hpp"

namespace veltro {

// The values of one signing group ("environmentGroups" > "signing" > group).
struct SigningGroupSettings {
    std::string muleHMACKey;        // gateway signing key
    std::string xrkHMACKey;         // push-registration signing key
    std::string keyedHashKey;       // key record of the keyed-hash component (bytes)
    std::string surveyDizeID;
    std::string surveyInterceptID;
    std::string surveyBrandID;
};

// The client keys of one client-key group ("environmentGroups" > "clientKeys"
// > group), one per token kind.
struct ClientKeySettings {
    std::string login;
    std::string mag;
    std::string biometrics;

    const std::string& clientKey(AuthTokenType type) const;
};

// A place on the map, in degrees.
struct MapPoint {
    double latitude = 0.0;
    double longitude = 0.0;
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
    // The application's store listing, opened by the update buttons.
    const std::string& appStoreURL() const { return appStoreURL_; }
    const std::string& mccCode() const { return mccCode_; }
    const std::string& mncCode() const { return mncCode_; }
    const std::string& sessionReplayAppKeyQA() const { return sessionReplayAppKeyQA_; }
    const std::string& sessionReplayAppKeyProduction() const { return sessionReplayAppKeyProduction_; }
    // The API key name of the gateway authorization value.
    const std::string& apiKeyName() const { return apiKeyName_; }
    // The base signer's default key.
    const std::string& defaultHMACKey() const { return defaultHMACKey_; }
    const SigningGroupSettings& signingGroup(SigningGroup group) const;
    const ClientKeySettings& clientKeys(ClientKeyGroup group) const;
    // "environmentGroups" > "businessChat" > group.
    const std::string& businessChatIdentifier(BusinessChatGroup group) const;
    // The environment list file to load: the "environmentsFile" setting when
    // present, else "Environments_qa.plist" for the QA kind and
    // "Environments_prod.plist" otherwise.
    std::string environmentsFileName() const;
    // The carrier's link hosts whose redirects are not followed.
    const std::vector<std::string>& blockedHosts() const { return blockedHosts_; }
    // Where the location framework may upload: host names (reached over
    // https only) and whole origins ("http://127.0.0.1:8480") allowed as written.
    const std::vector<std::string>& locationCollectionHosts() const { return locationCollectionHosts_; }
    // The carrier's web domains whose pages the in-app web view signs in with
    // the session's cookies: a host is one of them or below one ("www.a.example"
    // is below "a.example"), always reached over https.
    const std::vector<std::string>& webViewCookieDomains() const { return webViewCookieDomains_; }
    const std::string& keychainService() const { return keychainService_; }
    const std::string& keychainGroup() const { return keychainGroup_; }
    // Application-group identifier of the build kind.
    const std::string& appGroup() const { return appGroup_; }
    // Where the developer settings' feedback mail goes.
    const std::string& feedbackEmail() const { return feedbackEmail_; }
    // The MDN answered while none is known.
    const std::string& defaultMDN() const { return defaultMDN_; }
    // The session id of the click-to-call-back request.
    const std::string& callbackSessionId() const { return callbackSessionId_; }
    // The marketing-analytics environment ids (QA mode, otherwise) and collector host.
    const std::string& analyticsEnvironmentIdQA() const { return analyticsEnvironmentIdQA_; }
    const std::string& analyticsEnvironmentIdProduction() const { return analyticsEnvironmentIdProduction_; }
    const std::string& analyticsCollectorHost() const { return analyticsCollectorHost_; }
    // The fixed identifiers of the chat eligibility request ("chatEligibility" >
    // "sessionId", "location", "brandCode").
    const std::string& chatSessionId() const { return chatSessionId_; }
    const std::string& chatLocationInfo() const { return chatLocationInfo_; }
    const std::string& chatBrandCode() const { return chatBrandCode_; }
    // Where the store locator centres its map without the user's place
    // ("storeLocatorFallback" > "latitude", "longitude"); nothing when the
    // file names none or a value is not a number within the earth's ranges.
    const std::optional<MapPoint>& storeLocatorFallback() const { return storeLocatorFallback_; }
    // The host of the post-chat survey service ("chatSurveyHost").
    const std::string& chatSurveyHost() const { return chatSurveyHost_; }

private:
    std::string dizeId_;
    std::string appStoreURL_;
    std::string mccCode_;
    std::string mncCode_;
    std::string sessionReplayAppKeyQA_;
    std::string sessionReplayAppKeyProduction_;
    std::string apiKeyName_;
    std::string defaultHMACKey_;
    std::array<SigningGroupSettings, 2> signingGroups_;
    std::array<ClientKeySettings, 3> clientKeyGroups_;
    std::array<std::string, 4> businessChatIdentifiers_;
    std::string environmentsFile_;
    std::vector<std::string> blockedHosts_;
    std::vector<std::string> locationCollectionHosts_;
    std::vector<std::string> webViewCookieDomains_;
    std::string keychainService_;
    std::string keychainGroup_;
    std::string appGroup_;
    std::string feedbackEmail_;
    std::string defaultMDN_;
    std::string callbackSessionId_;
    std::string analyticsEnvironmentIdQA_;
    std::string analyticsEnvironmentIdProduction_;
    std::string analyticsCollectorHost_;
    std::string chatSessionId_;
    std::string chatLocationInfo_;
    std::string chatBrandCode_;
    std::optional<MapPoint> storeLocatorFallback_;
    std::string chatSurveyHost_;
};

} // namespace veltro
