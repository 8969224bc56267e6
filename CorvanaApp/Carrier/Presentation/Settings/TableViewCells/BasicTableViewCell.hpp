#pragma once

#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SettingsTableViewCell.hpp"

#include <memory>
#include <string>

namespace veltro {

// A settings row that opens a link outside the application: its name alone,
// in the link colour.
class BasicTableViewCell : public SettingsTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "BasicTableViewCell";

    explicit BasicTableViewCell(std::string reuseIdentifier = kReuseIdentifier);
};

} // namespace veltro
