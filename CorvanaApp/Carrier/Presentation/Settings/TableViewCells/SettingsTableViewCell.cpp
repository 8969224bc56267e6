/*
 * Gives the settings cells their shared look and puts a setting's name in the text label. Derived
 * constructors run after this one, so the colours they set win.
 */
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SettingsTableViewCell.hpp"

#include "CorvanaApp/Carrier/Domain/Settings/SettingEntity.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"

namespace veltro {

SettingsTableViewCell::SettingsTableViewCell(CellStyle style, std::string reuseIdentifier)
    : veltroui::BaseTableViewCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(veltroui::Colors::appWhiteColor());
    contentView()->setLayoutMargins(veltroui::VeltroUIConstants::CELL_EDGE_INSETS);
    auto text = textLabel();
    text->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1));
    text->setTextColor(veltroui::Colors::appBlackColor());
}

std::shared_ptr<SettingEntity> SettingsTableViewCell::settingOf(const std::any& value) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: the value must hold a std::shared_ptr<SettingEntity>, not a raw pointer or a pointer
    // to const.
    const auto* setting = std::any_cast<std::shared_ptr<SettingEntity>>(&value);
    return setting ? *setting : nullptr;
}

void SettingsTableViewCell::configure(const std::any& value) {
    if (auto setting = settingOf(value)) textLabel()->setText(setting->name);
}

} // namespace veltro
