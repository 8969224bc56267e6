#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace veltro {

class ErrorEntity;
class SettingsEntity;

using SettingsTable = std::vector<std::shared_ptr<SettingsEntity>>;
using SettingsBlock = std::function<void(SettingsTable)>;
using SettingsSavedBlock = std::function<void()>;
using SettingsFailureBlock = std::function<void(std::shared_ptr<ErrorEntity>)>;

// Where the settings interactor takes the table from.
class SettingsRepository {
public:
    virtual ~SettingsRepository() = default;
    virtual void getSettings(SettingsBlock success, SettingsFailureBlock failure) = 0;
    virtual void saveSettings(const SettingsTable& settings, SettingsSavedBlock success,
                              SettingsFailureBlock failure) = 0;
};

} // namespace veltro
