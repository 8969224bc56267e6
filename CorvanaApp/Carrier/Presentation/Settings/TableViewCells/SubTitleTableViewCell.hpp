#pragma once

#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SettingsTableViewCell.hpp"

#include <memory>
#include <string>

namespace veltro {

// A settings row of text only (a note under a heading, the about text): its
// name in grey, in the subtitle style; it shows no selection.
class SubTitleTableViewCell : public SettingsTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "SubTitleTableViewCell";

    explicit SubTitleTableViewCell(std::string reuseIdentifier = kReuseIdentifier);
};

} // namespace veltro
