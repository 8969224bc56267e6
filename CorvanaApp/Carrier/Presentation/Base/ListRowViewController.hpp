#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace platform {
class TableView;
}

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

    // Registers the table's cells and drops the dividers below the last row;
    // a scene's own table goes into the screen's view.
    void viewDidLoad() override;

    // The table a storyboard scene made for the screen (none otherwise).
    std::shared_ptr<platform::TableView> tableView() const { return sceneTable_; }

protected:
    // What a storyboard scene sets up: a table driven by `manager`, both held
    // by the screen and the manager reached as its table manager.
    void useSceneTable(std::shared_ptr<ListRowTableViewManager> manager);

private:
    std::shared_ptr<ListRowTableViewManager> sceneTableManager_;
    std::shared_ptr<platform::TableView> sceneTable_;
};

} // namespace veltro
