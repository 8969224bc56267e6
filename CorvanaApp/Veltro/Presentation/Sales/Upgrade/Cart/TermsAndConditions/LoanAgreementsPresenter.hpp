#pragma once

#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsPresenter.hpp"

#include <memory>

namespace veltro {

class AgreementsViewController;

// The presenter of the viewer of a document its opener downloaded already
// (storyboard "LoanAgreements"): it shows the screen's filepathURL and loads
// nothing. A screen without a file shows the viewer's error alert.
class LoanAgreementsPresenter : public AgreementsPresenter {
public:
    static constexpr const char* kStoryboard = "LoanAgreements";
    // The storyboard's scene: the viewer with this presenter.
    static std::shared_ptr<AgreementsViewController> makeScene();

    std::shared_ptr<AgreementsViewController> viewController() const;
    void downloadAgreement() override;
};

} // namespace veltro
