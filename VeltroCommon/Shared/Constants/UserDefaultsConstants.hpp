#pragma once

#include <string_view>

namespace veltro {

// Keys of the user defaults shared between deliverables. Stored data depends
// on these exact texts.
struct UserDefaultsConstants {
    // Standard store unless marked "group suite" (the suite of
    // VeltroCommon::defaultsGroup, else the standard store).
    static constexpr std::string_view realTimeInd = "realTimeInd";
    static constexpr std::string_view appversionKey = "appversionInstalled";
    // Read and written by nothing: the what's-new check keeps its version
    // under whatNewVersion below, a key that differs only in its first letter.
    static constexpr std::string_view whatsNewVersionKey = "whatsNewVersion";
    static constexpr std::string_view userNameConstant = "username1";          // group suite
    static constexpr std::string_view touchIDSettingsKey = "TouchIDSettings";  // group suite
    static constexpr std::string_view touchIDActiveKey = "TouchIDActive";      // group suite
    static constexpr std::string_view touchIDState = "TouchIDState";           // group suite
    static constexpr std::string_view previousLocale = "Previous";
    static constexpr std::string_view magTimestamp = "magtimestamp";           // group suite
    static constexpr std::string_view loginTimestamp = "logintimestamp";       // group suite
    // Group suite, not the standard store: the chosen environment is kept
    // beside the stamps of the tokens it gave, and a selection stored there
    // on earlier runs is found again.
    static constexpr std::string_view environmentKey = "_environment_x";  // group suite
    static constexpr std::string_view mdnKey = "_MDNNumber_x";
    static constexpr std::string_view storedCredentialsKey = "StoredCredentials";
    static constexpr std::string_view locationSDKPreference = "LocationSDKPreference";
    static constexpr std::string_view pendingLocationSDKPreference = "PendingLocationSDKPreference";
    static constexpr std::string_view sendAnalyticsIDPreference = "SendAnalyticsIDPreference";
    static constexpr std::string_view subscriberID = "SubscriberID";
    static constexpr std::string_view whatNewVersion = "WhatsNewVersion";
    static constexpr std::string_view subscriberItemID = "SubscriberItemID";
    static constexpr std::string_view campaignKey = "campaignKey";
};

} // namespace veltro
