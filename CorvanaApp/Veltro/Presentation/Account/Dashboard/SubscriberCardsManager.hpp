#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {
class ViewController;
}
namespace rizirara {
class SubscribersCardViewModel;
enum class ContractType;
} // namespace rizirara
namespace veltroui {
class CardView;
}

namespace veltro {

class BaseLandingPresenter;
class ErrorEntity;

// Loads the lines of the account and builds one card per line.
class SubscriberCardsManager : public std::enable_shared_from_this<SubscriberCardsManager> {
public:
    // The cards in display order, or the failure.
    using Result = std::variant<std::vector<std::shared_ptr<veltroui::CardView>>, std::shared_ptr<ErrorEntity>>;
    using Completion = std::function<void(Result)>;

    SubscriberCardsManager() = default;
    virtual ~SubscriberCardsManager() = default;

    virtual void getSubscriberCards(bool forPrimary, const std::shared_ptr<platform::ViewController>& parentVC,
                                    const std::shared_ptr<BaseLandingPresenter>& parentPresenter,
                                    Completion completionBlock);

    std::shared_ptr<rizirara::SubscribersCardViewModel> subscriberCardInfo() const { return subscriberCardInfo_; }
    // The analytics name of a contract kind; "No Contract" for a full-price device.
    static std::string getContractType(rizirara::ContractType contractType);
    // Of the current line's first contract; "0" without one.
    std::string getTimeRemainingInMonths() const;
    std::string getDurationInMonths() const;
    std::string getContractTermInMonths() const;
    std::optional<std::string> getAgreementContractType() const;

protected:
    std::shared_ptr<rizirara::SubscribersCardViewModel> subscriberCardInfo_;
};

} // namespace veltro
