#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

namespace veltro {

// The list-row table manager of the tab landing pages: a section with a name
// gets a header of 50 points showing that name, every other section none.
class CustomSectionHeightLRTVM : public ListRowTableViewManager {
public:
    std::optional<double> heightForHeaderInSection(platform::TableView& table, int section) override;
    // A new header for every request, as high as heightForHeaderInSection says.
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& table, int section) override;

private:
    std::optional<std::string> headerText(int section) const;
};

} // namespace veltro
