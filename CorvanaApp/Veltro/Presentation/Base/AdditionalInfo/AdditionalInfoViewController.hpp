#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class AdditionalInfoPresenter;
class AlertDelegate;

// The upgrade-eligibility and lease details screen (storyboard
// "AdditionalInfo"): how upgrade eligibility works, or what a leased device
// costs to own, with buttons to find a store, chat and close.
class AdditionalInfoViewController : public ListRowViewController {
public:
    enum class AlertType { upgradeEligibility, buyoutOption, monthToMonthLease };

    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<AdditionalInfoViewController> makeScene();

    std::shared_ptr<AdditionalInfoPresenter> presenter() const;
    std::shared_ptr<ListRowTableViewManager> listRowTableViewManager() const { return tableViewManager(); }

    std::optional<int> sequenceNumber() const { return sequenceNumber_; }
    void setSequenceNumber(std::optional<int> number) { sequenceNumber_ = number; }
    std::optional<AlertType> alertType() const { return alertType_; }
    void setAlertType(std::optional<AlertType> type) { alertType_ = type; }
    std::shared_ptr<AlertDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<AlertDelegate>& delegate) { delegate_ = delegate; }

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    void displayActionList(const std::vector<veltroui::ListRowSection>& listRowSection);
    // The OK row: pops the screen, then tells the delegate.
    virtual void okButtonClick();

private:
    std::optional<int> sequenceNumber_;
    std::optional<AlertType> alertType_;
    std::weak_ptr<AlertDelegate> delegate_;
};

} // namespace veltro
