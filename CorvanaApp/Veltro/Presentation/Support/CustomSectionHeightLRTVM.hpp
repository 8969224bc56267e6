#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

#include <memory>
#include <optional>

namespace veltro {

// The table manager of the tab landing lists: a section with a name gets a
// heading 50 points high showing that name, a section without one gets no
// heading and no room for it.
class CustomSectionHeightLRTVM : public ListRowTableViewManager {
public:
    static constexpr double kNamedSectionHeaderHeight = 50.0;

    // 50 for a shown section with a name; 0 for any other (nothing shown yet,
    // no such section, an empty name).
    std::optional<double> heightForHeaderInSection(platform::TableView& table, int section) override;
    // A new kit section header with the section's name in black, no divider line,
    // read out as a heading; as tall as heightForHeaderInSection says. Nothing
    // while no sections are shown or for a section the table does not hold.
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& table, int section) override;
};

} // namespace veltro
