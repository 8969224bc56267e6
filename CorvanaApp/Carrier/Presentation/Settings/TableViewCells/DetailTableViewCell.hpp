#pragma once

#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SettingsTableViewCell.hpp"

#include <memory>
#include <string>

namespace veltro {

// A settings detail row: its name, with the detail label beside it in grey.
class DetailTableViewCell : public SettingsTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "DetailTableViewCell";

    explicit DetailTableViewCell(std::string reuseIdentifier = kReuseIdentifier);
};

} // namespace veltro
