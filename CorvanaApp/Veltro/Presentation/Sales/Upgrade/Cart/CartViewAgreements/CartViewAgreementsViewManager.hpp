#pragma once

#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"

#include <memory>
#include <string>

namespace platform {
class View;
}
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class CartViewAgreementsPresenter;

// Lays out the agreement list once: the PPOIB agreements under the cart
// page's loan header, then every other agreement under its lease header, in
// the order given, each row named after the device it covers and followed by
// a divider; the OK button in the bottom area. Rows and OK call the presenter.
class CartViewAgreementsViewManager {
public:
    CartViewAgreementsViewManager(std::shared_ptr<CartViewAgreementsPresenter> presenter,
                                  rizirara::CartContentEntity::ComponentProperties aemContent);

    void buildUI(const rizirara::SalesDeviceAgreementOptionsEntity& deviceAgreementOptions);
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> okButton() const { return okButton_; }
    // Every cell given here gets the OK button's title, look and action.
    void setOkButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);

private:
    using Agreement = rizirara::SalesDeviceAgreementOptionsEntity::SpecificContractAgreement;
    std::shared_ptr<platform::View> addAgreementsView(const Agreement& contractAgreement);
    // The name of the device the agreement covers: for a PPOIB agreement the
    // line's device under loan, otherwise the device being bought; "" when
    // the cart does not tell.
    static std::string getDeviceName(const Agreement& agreement);

    // Fixed at creation, never settable: a builder serves one build, and its
    // rows and OK button are wired to this presenter with these texts, so a
    // later change could only disagree with them.
    const std::shared_ptr<CartViewAgreementsPresenter> presenter_;
    const rizirara::CartContentEntity::ComponentProperties aemContent_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> okButton_;
};

} // namespace veltro
