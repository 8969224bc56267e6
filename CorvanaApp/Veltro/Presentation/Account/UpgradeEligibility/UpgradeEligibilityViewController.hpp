#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/PopupViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AlertDelegate.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"

#include <memory>

namespace veltro {

// The early-upgrade pop-up shown inside the action sheet: the options of the
// line its opener chose.
class UpgradeEligibilityViewController : public PopupViewController {
public:
    std::shared_ptr<rizirara::SubscribersCardViewModel> selectedSubscriber() const { return selectedSubscriber_; }
    void setSelectedSubscriber(std::shared_ptr<rizirara::SubscribersCardViewModel> subscriber) {
        selectedSubscriber_ = std::move(subscriber);
    }
    std::shared_ptr<AlertDelegate> alertDelegate() const { return alertDelegate_.lock(); }
    void setAlertDelegate(const std::shared_ptr<AlertDelegate>& delegate) { alertDelegate_ = delegate; }

private:
    std::shared_ptr<rizirara::SubscribersCardViewModel> selectedSubscriber_;
    std::weak_ptr<AlertDelegate> alertDelegate_;
};

} // namespace veltro
