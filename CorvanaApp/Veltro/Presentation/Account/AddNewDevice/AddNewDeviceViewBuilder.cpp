/*
 * Connects the grid to the sheet: the constructor loads the grid from its nib, and build() points
 * its taps at the presenter, fills it and places it in the sheet's stack. The same grid serves
 * each build.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDevicePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewController.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

// The cast leaves collectionView_ null if the nib yields no view of that class; build() checks for
// this and reports it.
AddNewDeviceViewBuilder::AddNewDeviceViewBuilder(const std::shared_ptr<AddNewDevicePresenter>& presenter)
    : presenter_(presenter),
      collectionView_(std::dynamic_pointer_cast<AddNewDeviceCollectionView>(
          Utils::getViewFromNib(AddNewDeviceCollectionView::kNibName))) {}

void AddNewDeviceViewBuilder::build(const std::vector<std::shared_ptr<const AddDeviceViewModel>>& deviceTypes) {
    auto presenter = presenter_.lock();
    if (!presenter) return;
    auto screen = presenter->viewController();
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack || !collectionView_) {
        presenter->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), screen, true);
        return;
    }
    // On a repeated build the grid itself is among the views cleared; collectionView_ keeps it
    // alive to be added again below.
    veltroui::StackViews::clearStack(*stack);
    collectionView_->setDelegate(presenter);
    collectionView_->populateCollectionView(deviceTypes);
    stack->addArrangedSubview(collectionView_);
}

} // namespace veltro
