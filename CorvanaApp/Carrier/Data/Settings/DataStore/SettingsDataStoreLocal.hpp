#pragma once

#include "CorvanaApp/Carrier/Data/Settings/DataStore/SettingsDataStore.hpp"

#include <string>

namespace veltro {

// The settings table built on the device from its current state: the user
// defaults, the biometric settings and the build kind. Nothing is cached; both
// operations answer before they return and never fail.
class SettingsDataStoreLocal {
public:
    // The operations below as a data store.
    static SettingsDataStore dataStore();

    static void getSettings(SettingsBlock success, SettingsFailureBlock failure);
    // Applies the "Touch ID" row of a "Login and Security" section to the
    // biometric state; nothing else is read or written.
    static void saveSettings(const SettingsTable& settings, SettingsSavedBlock success, SettingsFailureBlock failure);

    static std::string getAppName();
    // "Version: <short version> (<bundle version>)", or "Unknown Version".
    static std::string getAppVersion();
    static std::string getCopyrightInfo();
    // The developer settings' feedback mail link, percent-encoded.
    static std::string feedbackMailLink();
};

} // namespace veltro
