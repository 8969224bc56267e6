#pragma once

#include <memory>
#include <string>

namespace platform {
class View;
}
namespace veltroui {
class ListRowTableViewCell01;
}

namespace veltro {

class AutopayPresenter;
class CreditCardOwnershipView;
class ListRowDisclaimerCell;
class ListRowTextField01TableViewCell;
class TwoButtonsTableViewCell;

// Fills the automatic-payment page's stack: the description, the next payment
// date, the chosen method (a tap opens the method list), the card-ownership
// question while the chosen card lacks an answer, the terms notice, the
// spending-limit and discount notices, and Cancel / Authorize. A page
// without a stored method shows a message and the add row instead of the
// method. Every build clears the stack and adds everything again.
class AutopayViewManager {
public:
    explicit AutopayViewManager(const std::shared_ptr<AutopayPresenter>& presenter);

    void build();
    // The chosen method's row: its name, with the expired line in red.
    std::shared_ptr<platform::View> addPaymentMethodView();

    // Made once and added again by every build.
    std::shared_ptr<veltroui::ListRowTableViewCell01> autopayDescription();
    std::shared_ptr<CreditCardOwnershipView> creditCardOwnershipView();
    std::shared_ptr<ListRowDisclaimerCell> termsAndConditions();
    // Made by every build, which fills them as it adds them. Read only, with
    // no setter that fills the row: a row set from outside would be filled but
    // in no stack, and its Authorize button would become the presenter's in
    // place of the one on the page.
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }
    std::shared_ptr<ListRowTextField01TableViewCell> paymentDate() const { return paymentDate_; }

private:
    std::shared_ptr<AutopayPresenter> presenter() const { return presenter_.lock(); }
    void fillPaymentDate();
    void fillButtons();
    void addNotice(const std::string& text);
    void addNoMethodRows();

    std::weak_ptr<AutopayPresenter> presenter_;
    std::shared_ptr<veltroui::ListRowTableViewCell01> autopayDescription_;
    std::shared_ptr<CreditCardOwnershipView> creditCardOwnershipView_;
    std::shared_ptr<ListRowDisclaimerCell> termsAndConditions_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
    std::shared_ptr<ListRowTextField01TableViewCell> paymentDate_;
};

} // namespace veltro
