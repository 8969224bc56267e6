/*
 * Connects a screen to its list-row table manager, found by casting the base's stored object,
 * readies the table when the view loads, and hands over the sections together with the screen
 * itself. A manager of another kind casts to null, and those steps are then skipped.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "Platform/UI/TableView.hpp"

namespace veltro {

std::shared_ptr<ListRowTableViewManager> ListRowViewController::tableViewManager() const {
    return std::dynamic_pointer_cast<ListRowTableViewManager>(tableViewManagerObject());
}

void ListRowViewController::useSceneTable(std::shared_ptr<ListRowTableViewManager> manager) {
    sceneTable_ = std::make_shared<platform::TableView>();
    sceneTableManager_ = std::move(manager);
    sceneTableManager_->setTableView(sceneTable_);
    setTableViewManagerObject(sceneTableManager_);
}

void ListRowViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    // A scene's table joins the view here, so useSceneTable has to run before the view loads.
    if (sceneTable_) view()->addSubview(sceneTable_);
    if (auto manager = tableViewManager()) manager->registerTableViewCell();
    if (auto manager = tableViewManager()) manager->removeExtraDividers();
}

void ListRowViewController::displayActionListRow(const std::vector<veltroui::ListRowSection>& sections) {
    if (auto manager = tableViewManager()) manager->displayActionListRow(sections, shared_from_this());
}

} // namespace veltro
