/*
 * Replaces the base cell's black name colour with grey and turns off the selection style, after
 * the base constructor has run.
 */
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SubTitleTableViewCell.hpp"

#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

SubTitleTableViewCell::SubTitleTableViewCell(std::string reuseIdentifier)
    : SettingsTableViewCell(CellStyle::subtitle, std::move(reuseIdentifier)) {
    textLabel()->setTextColor(veltroui::Colors::greyColor());
    setSelectionStyle(SelectionStyle::none);
}

} // namespace veltro
