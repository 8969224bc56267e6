#pragma once

#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SettingsTableViewCell.hpp"

#include <memory>
#include <string>

namespace veltro {

// A settings row that leads to another screen: its name and a disclosure
// chevron.
class NavTableViewCell : public SettingsTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "NavTableViewCell";

    explicit NavTableViewCell(std::string reuseIdentifier = kReuseIdentifier);
};

} // namespace veltro
