#pragma once

#include "VeltroUICommon/Base/BaseViewController.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace veltroui {
class BaseViewManager;
}

namespace veltro {

class ListRowTableViewManager;

// The base of every table-based screen: it finds its list-row table manager,
// prepares the table once the view is loaded, and hands the manager the
// sections its presenter builds.
class ListRowViewController : public veltroui::BaseViewController {
public:
    // The screen's table manager (held weakly: the screen's view owns it).
    std::shared_ptr<veltroui::BaseViewManager> tableViewManagerObject() const { return tableViewManager_.lock(); }
    void setTableViewManagerObject(const std::shared_ptr<veltroui::BaseViewManager>& manager) {
        tableViewManager_ = manager;
    }

    // The table manager when it is a list-row one; screens with a manager of
    // their own kind answer theirs.
    virtual std::shared_ptr<ListRowTableViewManager> tableViewManager() const;
    // Shows the rows; nothing without a list-row table manager.
    virtual void displayActionListRow(const std::vector<veltroui::ListRowSection>& sections);

    // Registers the table's cells and drops the dividers below the last row.
    void viewDidLoad() override;

private:
    std::weak_ptr<veltroui::BaseViewManager> tableViewManager_;
};

} // namespace veltro
