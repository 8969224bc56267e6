#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/BasicTableViewCell.hpp"

#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

BasicTableViewCell::BasicTableViewCell(std::string reuseIdentifier)
    : SettingsTableViewCell(CellStyle::standard, std::move(reuseIdentifier)) {
    textLabel()->setTextColor(veltroui::Colors::appBlueColor());
    // The row does what it says (opens the desktop's settings, writes an e-mail): a button.
    setAccessibilityTraits(platform::AccessibilityTraits::button);
}

} // namespace veltro
