#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaTableViewManager.hpp"

#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

std::shared_ptr<platform::Button> ZuvaTableViewManager::button() const {
    auto table = table_.lock();
    if (table && buttonRow_) {
        if (auto shown = std::dynamic_pointer_cast<veltroui::ListRowButtonTableViewCell>(table->cellForRow(*buttonRow_))) {
            return shown->button();
        }
    }
    return button_.lock();
}

std::shared_ptr<platform::TableViewCell> ZuvaTableViewManager::cellForRowAt(platform::TableView& table,
                                                                            const platform::IndexPath& indexPath) {
    auto cell = SingleSelectLRTVM::cellForRowAt(table, indexPath);
    const auto& data = dataManager();
    auto item = data ? data->item(indexPath) : nullptr;
    if (!item) return std::make_shared<platform::TableViewCell>();
    // Only the Save row's button follows the save rule: the FAQ link below it is
    // a button row too, and turning its button off would leave the FAQ unreachable.
    auto buttonCell = std::dynamic_pointer_cast<veltroui::ListRowButtonTableViewCell>(cell);
    if (buttonCell && item->id == kSaveRow) {
        buttonCell->configure(item);
        auto shown = buttonCell->button();
        button_ = shown;
        table_ = std::static_pointer_cast<platform::TableView>(table.shared_from_this());
        buttonRow_ = indexPath;
        if (shown) shown->setEnabled(saveRule_ ? saveRule_() : false);
    }
    return cell;
}

} // namespace veltro
