#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsProtocol.hpp"

#include <memory>
#include <string>

namespace veltro {

class AgreementsViewController;
class ErrorEntity;

// The presenter of the agreement viewer: it finds the contract named by the
// screen's contractID among the current line's contracts, downloads that
// contract's document and shows it; a contract it cannot find, or a failed
// load, ends in the screen's status text. A kind of viewer that is handed its
// file replaces downloadAgreement().
class AgreementsPresenter : public AppBasePresenter, public AgreementsProtocol {
public:
    static constexpr const char* kStoryboard = "Agreements";

    // The scene of "Agreements": the viewer with this presenter.
    static std::shared_ptr<AgreementsViewController> makeScene();

    std::shared_ptr<AgreementsViewController> agreementsController() const;

    void downloadAgreement() override;
    // The screen says the document is not available.
    virtual void showFailureStatus();
    virtual void reportLoanTermsAndConditionsDisplay();
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    std::shared_ptr<AgreementsPresenter> self();
    void documentFailed(const std::shared_ptr<ErrorEntity>& error);
};

} // namespace veltro
