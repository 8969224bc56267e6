#pragma once

#include "CorvanaApp/Carrier/Data/Settings/DataStore/SettingsDataStore.hpp"
#include "CorvanaApp/Carrier/Domain/Settings/SettingsRepository.hpp"

namespace veltro {

// Forwards both operations to its data store, unchanged.
class SettingsRepositoryImpl : public SettingsRepository {
public:
    // The device's own table (SettingsDataStoreLocal).
    SettingsRepositoryImpl();
    explicit SettingsRepositoryImpl(SettingsDataStore dataStore) : dataStore(std::move(dataStore)) {}

    void getSettings(SettingsBlock success, SettingsFailureBlock failure) override;
    void saveSettings(const SettingsTable& settings, SettingsSavedBlock success, SettingsFailureBlock failure) override;

    SettingsDataStore dataStore;
};

} // namespace veltro
