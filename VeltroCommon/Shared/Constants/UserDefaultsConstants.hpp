#pragma once

#include <string_view>

namespace veltro {

// Keys of the user defaults shared between deliverables. Stored data depends
// on these exact texts.
struct UserDefaultsConstants {
    // Standard store unless marked "group suite".
    static constexpr std::string_view realTimeInd = "realTimeInd";
    static constexpr std::string_view appversionKey = "appversionInstalled";
    static constexpr std::string_view whatsNewVersionKey = "whatsNewVersion";
    static constexpr std::string_view userNameConstant = "username1";          // group suite
    static constexpr std::string_view touchIDSettingsKey = "TouchIDSettings";  // group suite
    static constexpr std::string_view touchIDActiveKey = "TouchIDActive";      // group suite
    static constexpr std::string_view touchIDState = "TouchIDState";           // group suite
    static constexpr std::string_view previousLocale = "Previous";
    static constexpr std::string_view magTimestamp = "magtimestamp";           // group suite
    static constexpr std::string_view loginTimestamp = "logintimestamp";       // group suite
    static constexpr std::string_view environmentKey = "_environment_x";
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
