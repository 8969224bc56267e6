#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

#include <memory>
#include <vector>

namespace veltroui {
class SectionHeaderView;
}

namespace veltro {

// The table manager of the store list: each section with a name shows it in
// the kit's section header, on a clear background, as tall as the inherited
// header height. A section whose name is unchanged since the last reload keeps
// the header it had: the list reloads on every filter tap and every pin
// selected, and a header made anew each time is redrawn (and read out again
// by a screen reader) though it says the same.
class FindStoreTableViewManager : public ListRowTableViewManager {
public:
    // Nothing for a section without a name, or while nothing is shown.
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& table, int section) override;

private:
    // By section.
    std::vector<std::shared_ptr<veltroui::SectionHeaderView>> headers_;
};

} // namespace veltro
