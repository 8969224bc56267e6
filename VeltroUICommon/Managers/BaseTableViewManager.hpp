#pragma once

#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Managers/BaseViewManager.hpp"

#include <memory>

namespace veltroui {

// A view manager that is the data source and delegate of one table.
class BaseTableViewManager : public BaseViewManager,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate {
public:
    std::shared_ptr<platform::TableView> tableView() const { return tableView_; }
    // Makes this manager the table's data source and delegate.
    void setTableView(const std::shared_ptr<platform::TableView>& table);

private:
    std::shared_ptr<platform::TableView> tableView_;
};

} // namespace veltroui
