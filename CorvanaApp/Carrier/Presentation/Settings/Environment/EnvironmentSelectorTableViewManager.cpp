#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorTableViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/EnvironmentSelectorViewModel.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

void EnvironmentSelectorTableViewManager::styleCell(veltroui::ListRowTableViewCell& cell,
                                                    const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto button = std::dynamic_pointer_cast<veltroui::ListRowButtonItem>(item);
    auto* row = dynamic_cast<veltroui::ListRowButtonTableViewCell*>(&cell);
    if (!button || !row || button->id != EnvironmentSelectorViewModel::kChangeEnvironmentId) return;
    if (auto control = row->button()) control->apply(veltroui::ButtonStyle::primary);
    // The row's block is its button's one target, however often the cell is reused.
    std::weak_ptr<EnvironmentSelectorPresenterDelegate> weak = delegate_;
    button->buttonTapEventBlock = [weak] {
        if (auto delegate = weak.lock()) delegate->presentChangeEnvironments();
    };
}

} // namespace veltro
