/*
 * Connects callers of the repository interface to whichever functions its data store holds; with
 * the default store, the answer arrives before the call returns.
 */
#include "CorvanaApp/Carrier/Data/Settings/Repository/SettingsRepositoryImpl.hpp"

#include "CorvanaApp/Carrier/Data/Settings/DataStore/SettingsDataStoreLocal.hpp"

namespace veltro {

SettingsRepositoryImpl::SettingsRepositoryImpl() : dataStore(SettingsDataStoreLocal::dataStore()) {}

void SettingsRepositoryImpl::getSettings(SettingsBlock success, SettingsFailureBlock failure) {
    // The store's function must be set: calling an empty std::function throws
    // std::bad_function_call.
    dataStore.getSettings(std::move(success), std::move(failure));
}

void SettingsRepositoryImpl::saveSettings(const SettingsTable& settings, SettingsSavedBlock success,
                                          SettingsFailureBlock failure) {
    dataStore.saveSettings(settings, std::move(success), std::move(failure));
}

} // namespace veltro
