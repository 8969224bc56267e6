/*
 * Adds just the disclosure indicator; fonts, colours and name handling come from the base cell.
 */
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/NavTableViewCell.hpp"

namespace veltro {

NavTableViewCell::NavTableViewCell(std::string reuseIdentifier)
    : SettingsTableViewCell(CellStyle::standard, std::move(reuseIdentifier)) {
    setAccessoryType(AccessoryType::disclosureIndicator);
}

} // namespace veltro
