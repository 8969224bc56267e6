#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillPresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {

// The scene's table: the success row's white title and icon sit on the
// confirmation's green header.
class ConfirmationEBillTableViewManager : public ListRowTableViewManager {
public:
    void styleCell(veltroui::ListRowTableViewCell& cell, const std::shared_ptr<veltroui::ListRowItem>& item) override {
        if (item && item->template_ == veltroui::ListRowCellIdentifier::LIST_ROW_CELL_03.identifier) {
            cell.setBackgroundColor(veltroui::Colors::appGreenColor());
        }
    }
};

} // namespace

std::shared_ptr<ConfirmationEBillViewController> ConfirmationEBillViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ConfirmationEBillViewController>();
    screen->useSceneTable(std::make_shared<ConfirmationEBillTableViewManager>());
    screen->setPresenterObject(std::make_shared<ConfirmationEBillPresenter>());
    return screen;
}

std::shared_ptr<ConfirmationEBillPresenter> ConfirmationEBillViewController::presenter() const {
    return std::dynamic_pointer_cast<ConfirmationEBillPresenter>(presenterObject());
}

std::optional<std::string> ConfirmationEBillViewController::navigationTitle() {
    return getLocalizedString(isCancelConfirmation_ == true ? "Manage.eBill.Title" : "eBill.Confirmation.Title");
}

void ConfirmationEBillViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    if (auto confirmation = presenter()) confirmation->presentScene();
    UIUtil::hideNavigationBackButton(shared_from_this());
}

} // namespace veltro
