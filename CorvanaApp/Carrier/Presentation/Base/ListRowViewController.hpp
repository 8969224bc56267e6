#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace veltro {

class ListRowTableViewManager;

// The base of every table-based screen: an application screen that finds its
// list-row table manager (the base's table manager reference), prepares the
// table once the view is loaded, and hands the manager the sections its
// presenter builds.
class ListRowViewController : public AppBaseViewController {
public:
    // The table manager when it is a list-row one; screens with a manager of
    // their own kind answer theirs.
    virtual std::shared_ptr<ListRowTableViewManager> tableViewManager() const;
    // Shows the rows; nothing without a list-row table manager.
    virtual void displayActionListRow(const std::vector<veltroui::ListRowSection>& sections);

    // Registers the table's cells and drops the dividers below the last row.
    void viewDidLoad() override;
};

} // namespace veltro
