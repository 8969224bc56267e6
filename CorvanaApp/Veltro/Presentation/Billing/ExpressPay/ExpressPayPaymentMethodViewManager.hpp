#pragma once

#include "VeltroUICommon/Views/ExpandableView.hpp"

#include <memory>
#include <string>

namespace platform {
class CardScannerView;
}
namespace veltroui {
class ListRowTableViewCell01;
}

namespace veltro {

class AcceptedBrandsTableViewCell;
class ExpressPayPaymentMethodPresenter;
class ListRowText01TableViewCell;
class ListRowTextField01TableViewCell;
class TextfieldInfoButtonTableViewCell;
class TwoButtonsTableViewCell;

// Lays out the express payment form in the screen's stack: the card form
// (amount, today's date, name, the card number with its scanner panel,
// expiry, ZIP, security code, Cancel / Continue and the accepted brands) or
// the wallet form (amount, date, Cancel / Continue). Every build clears the
// stack first; each row's field goes to the presenter, and Continue starts
// disabled.
class ExpressPayPaymentMethodViewManager : public veltroui::ExpandableViewDelegate,
                                           public std::enable_shared_from_this<ExpressPayPaymentMethodViewManager> {
public:
    explicit ExpressPayPaymentMethodViewManager(const std::shared_ptr<ExpressPayPaymentMethodPresenter>& presenter);

    void setUpBuilderView();
    void showExpressPayforApplePay();
    // The scanner panel around the card-number row; the camera permission decides what it holds.
    void addExpandableView();
    void addCardScannerView(const std::shared_ptr<veltroui::ExpandableView>& expandableView);
    // The panel opened (the scanner shows, the keyboard goes) or closed (the scanner goes).
    void selectedExpandableView(const std::string& id, veltroui::ExpandableView& view) override;

    // The rows are read-only outside, with no setters that configure the row
    // and hand its field over: only the two builds here assign them, each
    // configuring the row and handing its field to the presenter as it adds
    // it, so no row reaches the presenter unconfigured or outside the stack.
    std::shared_ptr<ListRowTextField01TableViewCell> amount() const { return amount_; }
    std::shared_ptr<ListRowTextField01TableViewCell> date() const { return date_; }
    std::shared_ptr<ListRowText01TableViewCell> name() const { return name_; }
    std::shared_ptr<ListRowText01TableViewCell> creditCard();
    std::shared_ptr<veltroui::ExpandableView> expandableView() const { return expandableView_; }
    std::shared_ptr<platform::CardScannerView> cardScannerView();
    std::shared_ptr<veltroui::ListRowTableViewCell01> cameraAccessDenied();
    std::shared_ptr<ListRowText01TableViewCell> expirationDate() const { return expirationDate_; }
    std::shared_ptr<ListRowText01TableViewCell> zipcode() const { return zipcode_; }
    std::shared_ptr<TextfieldInfoButtonTableViewCell> cvv() const { return cvv_; }
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }
    std::shared_ptr<AcceptedBrandsTableViewCell> acceptedBrands() const { return acceptedBrands_; }

private:
    void showExpresspayForCreditDebit();
    void addAmountAndDate();
    void addButtons();
    std::shared_ptr<ExpressPayPaymentMethodPresenter> presenter() const { return presenter_.lock(); }

    std::weak_ptr<ExpressPayPaymentMethodPresenter> presenter_;
    std::shared_ptr<ListRowTextField01TableViewCell> amount_;
    std::shared_ptr<ListRowTextField01TableViewCell> date_;
    std::shared_ptr<ListRowText01TableViewCell> name_;
    std::shared_ptr<ListRowText01TableViewCell> creditCard_;
    std::shared_ptr<veltroui::ExpandableView> expandableView_;
    std::shared_ptr<platform::CardScannerView> cardScannerView_;
    std::shared_ptr<veltroui::ListRowTableViewCell01> cameraAccessDenied_;
    std::shared_ptr<ListRowText01TableViewCell> expirationDate_;
    std::shared_ptr<ListRowText01TableViewCell> zipcode_;
    std::shared_ptr<TextfieldInfoButtonTableViewCell> cvv_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
    std::shared_ptr<AcceptedBrandsTableViewCell> acceptedBrands_;
    bool scannerInstalled_ = false;
};

} // namespace veltro
