/*
 * Puts the installment agreement scene together and passes the lease's number on to its presenter.
 * The number is copied across when the view loads, and each appearance then asks the presenter to
 * present, so the presenter knows which contract to look for before its load starts.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ZuvaInstallmentAgreementViewController> ZuvaInstallmentAgreementViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ZuvaInstallmentAgreementViewController>();
    // The agreement's page is headed by its section's name.
    screen->useSceneTable(std::make_shared<CustomSectionHeightLRTVM>());
    screen->setPresenterObject(std::make_shared<ZuvaInstallmentAgreementPresenter>());
    return screen;
}

// Null when the presenter object is missing or of another type; the callers here then skip their
// step.
std::shared_ptr<ZuvaInstallmentAgreementPresenter> ZuvaInstallmentAgreementViewController::presenter() const {
    return std::dynamic_pointer_cast<ZuvaInstallmentAgreementPresenter>(presenterObject());
}

void ZuvaInstallmentAgreementViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    // Copied only here: a number set on the screen after its view has loaded does not reach the
    // presenter.
    if (auto owner = presenter()) owner->setSequenceNumber(sequenceNumber_);
}

void ZuvaInstallmentAgreementViewController::viewWillAppear(bool animated) {
    ListRowViewController::viewWillAppear(animated);
    if (auto owner = presenter()) owner->presentScene();
}

std::optional<std::string> ZuvaInstallmentAgreementViewController::navigationTitle() {
    return getLocalizedString("IB.PPO.Navigation.Title");
}

} // namespace veltro
