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

// Where the settings interactor takes the table from. A failure is an
// `ErrorEntity`, as every failure of this program is: the desktop has no
// platform error object, and the settings screen ends its errors as every
// screen does. The device's own table never fails.
class SettingsRepository {
public:
    virtual ~SettingsRepository() = default;
    virtual void getSettings(SettingsBlock success, SettingsFailureBlock failure) = 0;
    virtual void saveSettings(const SettingsTable& settings, SettingsSavedBlock success,
                              SettingsFailureBlock failure) = 0;
};

} // namespace veltro
