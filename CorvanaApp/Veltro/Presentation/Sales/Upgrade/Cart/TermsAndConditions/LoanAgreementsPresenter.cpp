#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/TermsAndConditions/LoanAgreementsPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

#include <optional>

namespace veltro {

std::shared_ptr<AgreementsViewController> LoanAgreementsPresenter::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<AgreementsViewController>();
    screen->setPresenterObject(std::make_shared<LoanAgreementsPresenter>());
    return screen;
}

std::shared_ptr<AgreementsViewController> LoanAgreementsPresenter::viewController() const {
    return std::dynamic_pointer_cast<AgreementsViewController>(viewControllerObject());
}

void LoanAgreementsPresenter::downloadAgreement() {
    auto screen = viewController();
    // Without a screen there is no file either.
    const auto url = screen ? screen->filepathURL() : std::nullopt;
    if (!url) showDebugMessage("URL is nil!", std::nullopt, __FILE__, "downloadAgreement()", __LINE__);
    // Without a file the viewer's alert says so, instead of an empty screen.
    if (screen) screen->showPdf(url);
}

} // namespace veltro
