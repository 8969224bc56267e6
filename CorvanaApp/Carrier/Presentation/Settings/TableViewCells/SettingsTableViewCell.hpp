#pragma once

#include "VeltroUICommon/Cells/BaseTableViewCell.hpp"

#include <any>
#include <memory>
#include <string>

namespace veltro {

class SettingEntity;

// The common ground of the settings page's own cells: a white row whose text
// label, in the body font, shows the name of the settings row it is given.
class SettingsTableViewCell : public veltroui::BaseTableViewCell {
public:
    explicit SettingsTableViewCell(CellStyle style = CellStyle::standard, std::string reuseIdentifier = {});

    using veltroui::BaseTableViewCell::configure;
    // A std::shared_ptr<SettingEntity>: the text label shows its name. Any
    // other value changes nothing.
    virtual void configure(const std::any& value);

    // The settings row a value holds; none for any other value.
    static std::shared_ptr<SettingEntity> settingOf(const std::any& value);
};

} // namespace veltro
