#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/BasicTableViewCell.hpp"

#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

BasicTableViewCell::BasicTableViewCell(std::string reuseIdentifier)
    : SettingsTableViewCell(CellStyle::standard, std::move(reuseIdentifier)) {
    textLabel()->setTextColor(veltroui::Colors::appBlueColor());
}

} // namespace veltro
