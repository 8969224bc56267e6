#pragma once

#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/PaymentMethodSegmentType.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"

#include <memory>

namespace platform {
class CardScannerView;
}
namespace veltroui {
class ListRowTableViewCell01;
}

namespace veltro {

class AcceptedBrandsTableViewCell;
class AddPaymentMethodPresenter;
class CreditCardOwnershipView;
class ListRowSwitch01TableViewCell;
class ListRowText01TableViewCell;
class TextfieldInfoButtonTableViewCell;
class TwoButtonsTableViewCell;

// Lays out the add-method form in the screen's stack: the card form (name,
// the card number as the header of the collapsible scanner row, expiry, ZIP,
// security code, nickname, the ownership question) or the checking form
// (routing and account numbers, nickname), then the save and primary
// switches, Cancel and Save, and for cards the accepted brands. It hands every
// control to the presenter (held weakly). The card-number row, the ownership
// question, the scanner and the camera-denied message are made once and kept
// across builds, so a typed card number survives a switch of form.
//
// Only the build sets the rows and switch values: a row set from outside
// would give the presenter a field that is not in the form, and
// setSwitches() recomputes the switch values on every build anyway. Every
// row can be read (none before the build that makes it, and a row of the
// other form stays as its last build left it).
class AddPaymentMethodViewModelBuilder : public veltroui::ExpandableViewDelegate,
                                         public std::enable_shared_from_this<AddPaymentMethodViewModelBuilder> {
public:
    explicit AddPaymentMethodViewModelBuilder(const std::shared_ptr<AddPaymentMethodPresenter>& presenter);

    void buildUI(PaymentMethodSegmentType segmentType, bool isFirstPaymentMethod);
    // The switches' values and locks for the opener and whether this is the first method.
    void setSwitches(bool isFirstPaymentMethod);

    bool saveSwitchOn() const { return saveSwitchOn_; }
    bool saveSwitchEnabled() const { return saveSwitchEnabled_; }
    bool primarySwitchOn() const { return primarySwitchOn_; }
    bool primarySwitchEnabled() const { return primarySwitchEnabled_; }

    std::shared_ptr<CreditCardOwnershipView> creditCardOwnershipView();
    std::shared_ptr<ListRowText01TableViewCell> creditCardView();
    std::shared_ptr<platform::CardScannerView> cardScannerView();
    std::shared_ptr<veltroui::ListRowTableViewCell01> cameraAccessDeniedView();
    std::shared_ptr<AcceptedBrandsTableViewCell> acceptedBrands() const { return acceptedBrands_; }
    std::shared_ptr<veltroui::ExpandableView> expandableView() const { return expandableView_; }
    std::shared_ptr<TwoButtonsTableViewCell> twoButtonView() const { return twoButtonView_; }
    std::shared_ptr<ListRowText01TableViewCell> nameView() const { return nameView_; }
    std::shared_ptr<ListRowText01TableViewCell> expirationDateView() const { return expirationDateView_; }
    std::shared_ptr<ListRowText01TableViewCell> zipcodeView() const { return zipcodeView_; }
    std::shared_ptr<TextfieldInfoButtonTableViewCell> cvvView() const { return cvvView_; }
    std::shared_ptr<ListRowText01TableViewCell> nicknameView() const { return nicknameView_; }
    std::shared_ptr<ListRowSwitch01TableViewCell> saveSwitchView() const { return saveSwitchView_; }
    std::shared_ptr<ListRowSwitch01TableViewCell> primarySwitchView() const { return primarySwitchView_; }
    std::shared_ptr<TextfieldInfoButtonTableViewCell> routingNumberView() const { return routingNumberView_; }
    std::shared_ptr<TextfieldInfoButtonTableViewCell> accountNumberView() const { return accountNumberView_; }

    // The scanner row opened or closed.
    void selectedExpandableView(const std::string& id, veltroui::ExpandableView& view) override;

private:
    std::shared_ptr<AddPaymentMethodPresenter> presenter() const { return presenter_.lock(); }
    // The steps of buildUI(). Private: each appends to the stack that buildUI()
    // has just emptied, and called alone would add a second form below the first.
    void buildCreditCardUI();
    void buildCheckingAccountUI();
    void buildRemainingPart();
    void addExpandableView();
    void addCardScannerView(const std::shared_ptr<veltroui::ExpandableView>& expandable);
    void showCameraDenied(const std::shared_ptr<veltroui::ExpandableView>& expandable);

    std::weak_ptr<AddPaymentMethodPresenter> presenter_;
    std::shared_ptr<ListRowText01TableViewCell> nameView_, creditCardView_, expirationDateView_, zipcodeView_,
        nicknameView_;
    std::shared_ptr<TextfieldInfoButtonTableViewCell> cvvView_, routingNumberView_, accountNumberView_;
    std::shared_ptr<ListRowSwitch01TableViewCell> saveSwitchView_, primarySwitchView_;
    std::shared_ptr<CreditCardOwnershipView> creditCardOwnershipView_;
    std::shared_ptr<TwoButtonsTableViewCell> twoButtonView_;
    std::shared_ptr<AcceptedBrandsTableViewCell> acceptedBrands_;
    std::shared_ptr<veltroui::ExpandableView> expandableView_;
    std::shared_ptr<platform::CardScannerView> cardScannerView_;
    std::shared_ptr<veltroui::ListRowTableViewCell01> cameraAccessDeniedView_;
    bool scannerInstalled_ = false;
    bool saveSwitchOn_ = false;
    bool saveSwitchEnabled_ = true;
    bool primarySwitchOn_ = false;
    bool primarySwitchEnabled_ = true;
};

} // namespace veltro
