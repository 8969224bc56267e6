/*
 * Grey is set on the detail label only; the name keeps the colour the base constructor gave it.
 */
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/DetailTableViewCell.hpp"

#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

DetailTableViewCell::DetailTableViewCell(std::string reuseIdentifier)
    : SettingsTableViewCell(CellStyle::value1, std::move(reuseIdentifier)) {
    detailTextLabel()->setTextColor(veltroui::Colors::greyColor());
}

} // namespace veltro
