#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace rizirara {
class BillingCardViewModel;
}
namespace veltroui {
class CardView;
}

namespace veltro {

class AppBasePresenter;
class AppBaseViewController;
class ErrorEntity;

// Loads the bill data and hands out the bill card built from it.
class BillingCardManager : public std::enable_shared_from_this<BillingCardManager> {
public:
    using Result = std::variant<std::shared_ptr<veltroui::CardView>, std::shared_ptr<ErrorEntity>>;

    BillingCardManager();
    virtual ~BillingCardManager() = default;

    // Keeps the screen and presenter, loads the bill data and completes once,
    // on the main queue, with the card (possibly none) or the error.
    virtual void getBillingCard(std::shared_ptr<AppBaseViewController> parentVC,
                                std::shared_ptr<AppBasePresenter> parentPresenter,
                                std::function<void(Result)> completionBlock);

    // Set once the bill data has loaded.
    std::shared_ptr<rizirara::BillingCardViewModel> billingViewModel() const { return billingViewModel_; }
    const std::optional<std::string>& pastDueText() const { return pastDueText_; }
    const std::optional<std::string>& nextDueText() const { return nextDueText_; }

protected:
    std::shared_ptr<rizirara::BillingCardViewModel> billingViewModel_;
    std::optional<std::string> pastDueText_;
    std::optional<std::string> nextDueText_;
    std::weak_ptr<AppBaseViewController> viewController_;
    std::weak_ptr<AppBasePresenter> presenter_;
};

} // namespace veltro
