#pragma once

#include <memory>
#include <vector>

namespace rizirara {
class ActionListItem;
}
namespace veltroui {
class ListRowItem;
}

namespace veltro {

class ZidizadeExperienceConfirmationPresenter;

// The confirmation's rows: the thanks section, and the self-help section
// (a header over one row per link; nothing without links).
class ZidizadeExperienceConfirmationViewModelBuilder {
public:
    std::vector<std::shared_ptr<veltroui::ListRowItem>> build(
        const std::shared_ptr<ZidizadeExperienceConfirmationPresenter>& presenter);
    std::vector<std::shared_ptr<veltroui::ListRowItem>> buildActionList(
        const std::vector<std::shared_ptr<rizirara::ActionListItem>>& actionLists);
};

} // namespace veltro
