#pragma once

#include "CorvanaApp/Carrier/Domain/Settings/SettingsRepository.hpp"

#include <memory>

namespace veltro {

class SettingsInteractor {
public:
    virtual ~SettingsInteractor() = default;
    virtual void getSettings(SettingsBlock success, SettingsFailureBlock failure) = 0;
    virtual void saveSettings(const SettingsTable& settings, SettingsSavedBlock success,
                              SettingsFailureBlock failure) = 0;
};

// Carries the table from the repository to the settings screen. The
// location-sharing section is shown only to an account the device session
// knows is not a government account.
class SettingsInteractorImpl : public SettingsInteractor {
public:
    SettingsInteractorImpl();
    explicit SettingsInteractorImpl(std::shared_ptr<SettingsRepository> repository);

    void getSettings(SettingsBlock success, SettingsFailureBlock failure) override;
    // Hands the table to the data store unchanged. No screen calls it yet: the
    // settings screen only reads the table.
    void saveSettings(const SettingsTable& settings, SettingsSavedBlock success,
                      SettingsFailureBlock failure) override;

    // The table without every section whose first row is the location switch,
    // unless the device session marks the account as not a government one.
    static SettingsTable applyLocationRule(SettingsTable settings);

private:
    std::shared_ptr<SettingsRepository> repository_;
};

} // namespace veltro
