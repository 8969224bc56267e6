#pragma once

#include "CorvanaApp/Carrier/Domain/Settings/SettingsRepository.hpp"

#include <functional>

namespace veltro {

// A settings data store as its operations: a repository holds the store's
// kind, not an instance of it.
struct SettingsDataStore {
    std::function<void(SettingsBlock success, SettingsFailureBlock failure)> getSettings;
    std::function<void(const SettingsTable& settings, SettingsSavedBlock success, SettingsFailureBlock failure)>
        saveSettings;
};

} // namespace veltro
