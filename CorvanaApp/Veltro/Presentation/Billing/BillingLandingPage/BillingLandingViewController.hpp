#pragma once

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class StackView;
class TableView;
struct IndexPath;
} // namespace platform
namespace rizirara {
class PaymentEntity;
}

namespace veltro {

class BillingLandingPresenter;
class CustomSectionHeightLRTVM;

// The first screen of the Billing tab: a stack of cards (the call to action
// above the bill card) heading a table of server-driven rows. The presenter
// fills both; the screen loads the page each time it comes into view.
class BillingLandingViewController : public TabLandingViewController {
public:
    // The storyboard's scene: the page with its presenter and its table manager.
    static std::shared_ptr<BillingLandingViewController> makeScene();

    std::shared_ptr<BillingLandingPresenter> billingLandingPresenter() const;
    // The list's manager: a named section (the server's) shows its name as a heading.
    std::shared_ptr<CustomSectionHeightLRTVM> tableViewManager() const;
    // The stack of the cards.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }

    bool shouldShowQuickPay() const { return shouldShowQuickPay_; }
    void setShouldShowQuickPay(bool show) { shouldShowQuickPay_ = show; }
    const std::shared_ptr<rizirara::PaymentEntity>& paymentEntity() const { return paymentEntity_; }
    void setPaymentEntity(std::shared_ptr<rizirara::PaymentEntity> entity) { paymentEntity_ = std::move(entity); }

    std::optional<std::string> navigationTitle() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Shows the sections in the table.
    virtual void displayActionListRow(const std::vector<veltroui::ListRowSection>& sections);
    // Inserts one row at the index path.
    virtual void displayCTAActionListRow(const std::shared_ptr<veltroui::ListRowItem>& item,
                                         const platform::IndexPath& indexPath);
    // Lays the table out again after the cards changed.
    void cardsChanged();

private:
    std::weak_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::StackView> ownedStack_;
    std::shared_ptr<platform::TableView> table_;
    std::shared_ptr<CustomSectionHeightLRTVM> tableManager_;
    bool shouldShowQuickPay_ = false;
    std::shared_ptr<rizirara::PaymentEntity> paymentEntity_;
};

} // namespace veltro
