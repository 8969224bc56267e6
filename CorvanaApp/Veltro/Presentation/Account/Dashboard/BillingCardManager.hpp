#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {
class ViewController;
}
namespace rizirara {
class BillingCardViewModel;
}
namespace veltroui {
class CardView;
}

namespace veltro {

class BaseLandingPresenter;
class ErrorEntity;

// Loads and builds the bill card of a landing page.
class BillingCardManager : public std::enable_shared_from_this<BillingCardManager> {
public:
    // The card (possibly none), or the failure.
    using Result = std::variant<std::shared_ptr<veltroui::CardView>, std::shared_ptr<ErrorEntity>>;
    using Completion = std::function<void(Result)>;

    BillingCardManager() = default;
    virtual ~BillingCardManager() = default;

    virtual void getBillingCard(const std::shared_ptr<platform::ViewController>& parentVC,
                                const std::shared_ptr<BaseLandingPresenter>& parentPresenter,
                                Completion completionBlock);

    std::shared_ptr<rizirara::BillingCardViewModel> billingViewModel() const { return billingViewModel_; }
    const std::optional<std::string>& pastDueText() const { return pastDueText_; }
    const std::optional<std::string>& nextDueText() const { return nextDueText_; }

protected:
    std::shared_ptr<rizirara::BillingCardViewModel> billingViewModel_;
    std::optional<std::string> pastDueText_;
    std::optional<std::string> nextDueText_;
};

} // namespace veltro
