#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/PopupViewController.hpp"

#include <memory>

namespace rizirara {
class SubscribersCardViewModel;
}

namespace veltro {

// The early-upgrade explanation of one line, shown in a bottom sheet.
class UpgradeEligibilityViewController : public PopupViewController {
public:
    static constexpr const char* kStoryboard = "UpgradeEligibility";
    static constexpr const char* kScene = "UpgradeEligibilityViewController";

    std::shared_ptr<const rizirara::SubscribersCardViewModel> selectedSubscriber() const { return selectedSubscriber_; }
    void setSelectedSubscriber(std::shared_ptr<const rizirara::SubscribersCardViewModel> line) {
        selectedSubscriber_ = std::move(line);
    }

private:
    std::shared_ptr<const rizirara::SubscribersCardViewModel> selectedSubscriber_;
};

} // namespace veltro
