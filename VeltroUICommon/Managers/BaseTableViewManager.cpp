/*
 * Stores the table and makes the manager both its delegate and its data source. The manager must
 * already be owned by a shared_ptr, since shared_from_this throws otherwise.
 */
#include "VeltroUICommon/Managers/BaseTableViewManager.hpp"

namespace veltroui {

void BaseTableViewManager::setTableView(const std::shared_ptr<platform::TableView>& table) {
    tableView_ = table;
    if (!table) return;
    auto self = std::dynamic_pointer_cast<BaseTableViewManager>(shared_from_this());
    table->setDelegate(std::static_pointer_cast<platform::TableViewDelegate>(self));
    table->setDataSource(std::static_pointer_cast<platform::TableViewDataSource>(self));
}

} // namespace veltroui
