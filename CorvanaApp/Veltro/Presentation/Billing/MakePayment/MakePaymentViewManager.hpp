#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class View;
}
namespace rizirara {
class FinancialStatus;
class FuturePayment;
} // namespace rizirara

namespace veltro {

class CreditCardOwnershipView;
class ListRowTermsAndConditionsTableViewCell;
class ListRowTextField01TableViewCell;
class MakePaymentPresenter;
class SubscriberTableViewCell;

// Fills the make-payment screen's stack: the primary line's number, the bill
// summary card, the payment method row, the amount and date fields, the expiry
// field of an expired stored card, the checking-account terms or the
// card-ownership question, the accepted brands and the Cancel / Next buttons.
// Every build clears the stack and adds everything again; the controls go to
// the presenter.
//
// Each build makes its rows anew (the line's header, the checking terms
// and the ownership question excepted), so no row carries an earlier
// build's text, tap or error into the next; the presenter takes the
// controls it updates (amount and expiry fields, Next, accepted brands)
// from the build, and only the ownership question, whose answer the
// presenter reads, can be read from outside.
class MakePaymentViewManager {
public:
    explicit MakePaymentViewManager(const std::shared_ptr<MakePaymentPresenter>& presenter);

    // Builds the form from the presenter's loaded data. The bill summary, the
    // automatic-payment flag, the future payments and the chosen method's
    // display record are read from the presenter at the moment of the build
    // rather than passed in: the method row and the expiry field read the
    // presenter anyway, and one source keeps the form from mixing two passes.
    void build();
    // The bill summary card: total due, past due, next automatic payment,
    // spending limit and the future payments already arranged. The spacers
    // come from StackViews::addSpacerView, which every form's stack shares, so
    // the manager has no spacer getter of its own.
    void addExpandableView(const rizirara::FinancialStatus& financialStatus, bool isAutopay,
                           const std::optional<std::vector<std::shared_ptr<rizirara::FuturePayment>>>& futurePayments);
    std::shared_ptr<CreditCardOwnershipView> creditCardOwnershipView() const { return creditCardOwnershipView_; }

private:
    // The rows from the amount field down to the buttons. Private: it appends
    // below the header and the summary that build() has just laid out, and
    // called alone it would add a second set of fields and buttons to the form.
    void addPaymentDetails();
    std::shared_ptr<MakePaymentPresenter> presenter() const { return presenter_.lock(); }

    std::weak_ptr<MakePaymentPresenter> presenter_;
    std::shared_ptr<CreditCardOwnershipView> creditCardOwnershipView_;
    // The checking account's terms: the cell hears its text's link, so it
    // lives as long as its row is shown.
    std::shared_ptr<ListRowTermsAndConditionsTableViewCell> checkingTerms_;
    // The amount's and the expiry's rows: their fields reach them (weakly)
    // to show an error under the field, so they live as long as they are shown.
    std::shared_ptr<ListRowTextField01TableViewCell> amountRow_;
    std::shared_ptr<ListRowTextField01TableViewCell> expiryRow_;
    // The primary line's number on top of the form; kept across rebuilds.
    std::shared_ptr<SubscriberTableViewCell> subscriber_;
};

} // namespace veltro
