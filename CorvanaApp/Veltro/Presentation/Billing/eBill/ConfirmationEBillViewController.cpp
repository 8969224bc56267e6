/*
 * Assembles the confirmation screen and has its presenter build the page a single time, when the
 * view loads. The pushing code must set the cancellation flag and the delivery target before that;
 * later changes do not redraw the rows.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillPresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ConfirmationEBillViewController> ConfirmationEBillViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ConfirmationEBillViewController>();
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<ConfirmationEBillPresenter>());
    return screen;
}

std::shared_ptr<ConfirmationEBillPresenter> ConfirmationEBillViewController::presenter() const {
    return std::dynamic_pointer_cast<ConfirmationEBillPresenter>(presenterObject());
}

std::optional<std::string> ConfirmationEBillViewController::navigationTitle() {
    // The cancellation keeps the title of the page it came from. An unset flag gives the enrolment
    // title, as in the presenter.
    return getLocalizedString(isCancelConfirmation_ == true ? "Manage.eBill.Title" : "eBill.Confirmation.Title");
}

void ConfirmationEBillViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    if (auto confirmation = presenter()) confirmation->presentScene();
    // With the back button hidden, the OK row is the way on, so the user does not return to a form
    // already sent.
    UIUtil::hideNavigationBackButton(shared_from_this());
}

} // namespace veltro
