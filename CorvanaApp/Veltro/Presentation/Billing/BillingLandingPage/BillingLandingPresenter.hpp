#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentDelegate.hpp"
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class StackView;
}
namespace rizirara {
class ActionListItem;
class ActionListInteractorProtocol;
class PaymentMethodEntity;
} // namespace rizirara
namespace veltroui {
class CardView;
class ListRowItem;
} // namespace veltroui

namespace veltro {

class BillingCardManager;
class BillingLandingViewController;

// The presenter of the Billing tab's landing page. On every appearance it
// lets the Billing tab's stack put express payment on top for a device user;
// for everyone else it loads the bill card, the paperless-billing state and
// the Billing action list together, and the Billing call to action beside
// them, then has the page builder lay out the call-to-action card and the
// bill card and hands the rows to the list. It answers row taps, and checks
// the stored payment methods before automatic-payment enrolment opens.
// Every load is a load pass of the base: answers of a superseded pass never
// reach the page.
class BillingLandingPresenter : public BaseLandingPresenter,
                                public veltroui::ListRowTableViewManangerDelegate,
                                public SelectPaymentDelegate,
                                public AddPaymentDelegate {
public:
    static constexpr std::string_view PAYMENT_METHOD_EXPIRED_ID = "PAYMENT_METHOD_EXPIRED";

    BillingLandingPresenter();

    std::shared_ptr<BillingLandingViewController> viewController() const;

    // --- Loading ---
    void presentScene() override;
    // Forgets the call to action and takes its card off the page.
    virtual void resetCTA();
    // The page's rows from the Billing action list, shown or hidden by id and
    // the loaded account state, handed to the screen. Nothing without a bill model.
    virtual void displayBillPayActionListItems();

    // --- Taps ---
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The AutoPay rows are answered here, any other row when the action
    // handler does something with it.
    bool answers(const veltroui::ListRowItem& item) const override;
    // The call-to-action card's tap.
    virtual void onTapCTA();
    // The call to action as an alert row.
    virtual std::shared_ptr<veltroui::ListRowItem> buildCTAListRowItem(const rizirara::ActionListItem& item);
    // Whether automatic-payment enrolment may go on: with no stored method it
    // offers to add one, with a single expired card it says so; either way it
    // answers false after showing its alert. The checks do not end in a push
    // of the one-time payment screen: only enrolment asks them, and the page's
    // payment rows open that screen through the action handler, which asks for
    // a sign-in first.
    bool canProceedPayment(bool isAutoPay);
    // A payment method chosen, or just added, for automatic payment: enrolment opens with it.
    void selectedPayment(const std::string& id) override;
    void payment(const std::string& id) override;

    // --- Analytics ---
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportBillingSummaryAnalytics();
    virtual void reportServiceCreditAppliedClicked();
    void reportBillingCTAAnalytics();
    void reportFDPAnalytics();
    void reportSetUpAutoPayAnalytics();
    void reportAutoPayPaymentMethodWarningAnalytics();

    // --- State of the last load ---
    const std::shared_ptr<BillingCardManager>& billingPresenter() const { return billingPresenter_; }
    const std::shared_ptr<veltroui::CardView>& billingCard() const { return billingCard_; }
    const std::shared_ptr<platform::StackView>& ctaView() const { return ctaView_; }
    void setCtaView(std::shared_ptr<platform::StackView> stack) { ctaView_ = std::move(stack); }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    const std::vector<rizirara::ActionListEntity::Tab::Section>& actionListSections() const {
        return actionListSections_;
    }
    const std::optional<std::string>& selectedPaymentId() const { return selectedPaymentId_; }
    const std::shared_ptr<rizirara::ActionListItem>& ctaBillingEntity() const { return ctaBillingEntity_; }
    std::optional<bool> enrolledInEBill() const { return enrolledInEBill_; }
    bool hasServiceCredits() const { return hasServiceCredits_; }
    const std::vector<veltroui::ListRowSection>& listrowSections() const { return listrowSections_; }
    // The sections last handed to the screen.
    const std::vector<veltroui::ListRowSection>& displayedSections() const { return displayedSections_; }
    std::shared_ptr<rizirara::ActionListInteractorProtocol> actionListInterator();
    void setActionListInterator(std::shared_ptr<rizirara::ActionListInteractorProtocol> interactor) {
        actionListInterator_ = std::move(interactor);
    }

private:
    std::shared_ptr<BillingLandingPresenter> self();
    rizirara::ShowStatusBlock loadingBlock();
    // Private: presentScene() alone starts a load, as a load pass of the base
    // (only the latest counts); a reset or a load started from outside would
    // run beside that pass and could clear or fill the page under it. The
    // presenter keeps none of the scene's scroll, table or content views:
    // nothing of its own uses them, and the screen holds its views.
    void reset();
    void callPaymentApi();
    // The page's loads of the pass, once a payment left open is told.
    void loadPage(LoadPass pass);
    void pageLoaded(LoadPass pass);
    void getCalltoAction(LoadPass pass);
    void getBillingCard(platform::DispatchGroup group, LoadPass pass);
    void callEbill(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void callGetActionListItems(platform::DispatchGroup group, LoadPass pass,
                                rizirara::ShowStatusBlock showStatusBlock);
    bool isRowVisible(const std::string& id) const;
    void autoPayEnroll();
    void showNoPaymentMethodAlert(bool isAutoPay);
    void showExpiredPaymentMethodAlert(const rizirara::PaymentMethodEntity& method);
    void openAutopay(const std::string& id);

    std::shared_ptr<BillingCardManager> billingPresenter_;
    std::shared_ptr<veltroui::CardView> billingCard_;
    std::shared_ptr<platform::StackView> ctaView_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::vector<rizirara::ActionListEntity::Tab::Section> actionListSections_;
    std::optional<std::string> selectedPaymentId_;
    std::shared_ptr<rizirara::ActionListItem> ctaBillingEntity_;
    std::optional<bool> enrolledInEBill_;
    bool hasServiceCredits_ = false;
    std::vector<veltroui::ListRowSection> listrowSections_;
    std::vector<veltroui::ListRowSection> displayedSections_;
    std::shared_ptr<rizirara::ActionListInteractorProtocol> actionListInterator_;
};

} // namespace veltro
