#pragma once

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Rizirara/Domain/ActionList/ActionListEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"
#include "Rizirara/Domain/SubscriptionContract/ContractType.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {
class AlertAction;
class Button;
class GestureRecognizer;
class StackView;
class View;
class ViewController;
} // namespace platform
namespace rizirara {
class ActionListItem;
class ShopComponentsEntity;
} // namespace rizirara
namespace veltroui {
class CardView;
class ListRowItem;
} // namespace veltroui

namespace veltro {

class BaseLandingPresenter;
class ErrorEntity;

// Loads the lines of the account and makes one card per line for the
// Dashboard: the line list first (choosing the current line), then the card
// data of the current line or of every line together with the shop content,
// the Account tab's action list and its content and the configuration
// strings; every load is required. The cards come back sorted.
//
// The manager outlives its request: the buttons of the cards it built send
// their taps here (overflow menu, upgrade, agreements), and those read what
// its last request loaded. It reaches the screen and the presenter weakly:
// the presenter holds the manager.
class SubscriberCardsManager : public std::enable_shared_from_this<SubscriberCardsManager> {
public:
    using CardModel = rizirara::SubscribersCardViewModel;
    using CardModels = std::vector<std::shared_ptr<CardModel>>;
    using Cards = std::vector<std::shared_ptr<veltroui::CardView>>;
    // The cards in display order (possibly none), or the error of the request.
    using Result = std::variant<Cards, std::shared_ptr<ErrorEntity>>;
    using Completion = std::function<void(Result)>;

    // The configurable labels of the contract summaries; an absent text
    // falls back to its localised default.
    struct LeaseDynamicContent {
        LeaseDynamicContent(const std::optional<std::string>& zuvaLease, const std::optional<std::string>& lease,
                            const std::optional<std::string>& extendedLease,
                            const std::optional<std::string>& monthlyInstallment);

        std::string zuvaLease;
        std::string lease;
        std::string extendedLease;
        std::string monthlyInstallment;
    };

    SubscriberCardsManager();
    virtual ~SubscriberCardsManager();

    // --- State of the last request ---
    // Read only, and not overridable: only a request writes them, it numbers
    // itself and drops the answers of an earlier one, so a value set from
    // outside would mix with a request it does not belong to. The subclass
    // writes the error through the protected setter below.
    std::shared_ptr<platform::ViewController> viewController() const { return viewController_.lock(); }
    std::shared_ptr<BaseLandingPresenter> presenter() const { return presenter_.lock(); }
    const std::shared_ptr<rizirara::ShopComponentsEntity>& shopContentEntity() const { return shopContentEntity_; }
    const std::vector<std::shared_ptr<rizirara::ActionListItem>>& actionListContent() const {
        return actionListContent_;
    }
    const std::vector<rizirara::ActionListEntity::Tab::Section>& actionListSections() const {
        return actionListSections_;
    }
    // The current line's card data after a request for the current line only.
    const std::shared_ptr<CardModel>& subscriberCardInfo() const { return subscriberCardInfo_; }
    const std::optional<CardModels>& allSubscribersCardInfo() const { return allSubscribersCardInfo_; }
    const std::optional<LeaseDynamicContent>& leaseDynamicContent() const { return leaseDynamicContent_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }

    // --- Request ---
    // Loads the lines, makes the line in hand (else the primary line) the
    // current line, then loads the card data: of the current line only
    // (`forPrimary`) or of every line. Completes once, on the main queue, with
    // the cards in display order (possibly none) or with one error.
    virtual void getSubscriberCards(bool forPrimary, const std::shared_ptr<platform::ViewController>& parentVC,
                                    const std::shared_ptr<BaseLandingPresenter>& parentPresenter,
                                    Completion completionBlock);
    // Makes the first line whose device is in hand current, else the primary line.
    virtual void resetToPrimarySubscriber(const rizirara::SubscriberEntityList& subscriberList);
    // Runs the card loads together and builds the cards once all have answered.
    virtual void callApi(bool primarySubscriber);
    // Sorts the models, builds one card each and completes.
    virtual void buildSubscriberUI(const CardModels& subscriberInfo);
    // True when `a` is true and `b` is not; false when `b` is true and `a` is
    // not; nothing when they rank alike. An absent value ranks as false, so
    // true against absent is true: with absent as neither before nor after a
    // true value the sort would have no consistent order (see
    // sortSubscriberList), and the primary line could trail an unflagged one.
    virtual std::optional<bool> compare(std::optional<bool> a, std::optional<bool> b);
    // The models in card order: the line in hand, primary lines, lines
    // eligible for an upgrade, lines eligible for an early upgrade, handsets;
    // lines that rank alike on every key keep their order.
    virtual CardModels sortSubscriberList(const CardModels& subscribers);

    // --- Card actions ---
    // The overflow button of a card: an action sheet of the line's rows.
    virtual void showOverflowMenuItems(platform::Button& sender);
    // The configuration string of `key`; nothing when the configuration has none.
    virtual std::optional<std::string> getString(const std::string& key);
    // The first action-list content item of `id` that the signed-in role may
    // see (an item without roles is never returned).
    virtual std::shared_ptr<rizirara::ActionListItem> getUpgradeEligibilityItem(const std::string& id = "UPGRADE_BTN");
    // Stores the line's shop device type in the shopping session; false (the
    // Shop tab opens for a device user, an error shows for anyone else) when
    // the line has none.
    virtual bool setDeviceType(const CardModel& subscriberInfo);

    void currentDeviceOptionsAnalytics();
    // Makes the model's line the current line.
    void setCurrentSubscriber(const CardModel& subscriberInfo);
    // The multiple-agreements text of a card: opens the agreements of the line.
    void multipleAgreementTap(platform::GestureRecognizer& sender);
    // The upgrade button of an eligible or full-price line: the shop flow.
    void shopDevicesButton(platform::Button& sender);
    void upgradeNowAnalytics();
    // The upgrade button of an early-upgrade line: the upgrade-eligibility pop-up.
    void setUpUpgradeEligibilityViewController(platform::Button& sender);

    // --- Contract terms of the current line (page analytics) ---
    static std::string getContractType(rizirara::ContractType contractType);
    std::optional<std::string> getAgreementContractType() const;
    std::string getTimeRemainingInMonths() const;
    std::string getDurationInMonths() const;
    std::string getContractTermInMonths() const;

    // The card model a control carries in its binding data.
    static std::shared_ptr<CardModel> cardModel(const platform::View& view);

protected:
    // The presenter's loading indicator around the network work.
    rizirara::ShowStatusBlock loadingBlock();
    // Hands the answer of the running request to its caller, once.
    void complete(Result result);
    void setErrorEntity(std::shared_ptr<ErrorEntity> error) { errorEntity_ = std::move(error); }
    // The number of the running request; answers of an earlier one are dropped.
    std::uint64_t currentRequest() const { return request_; }

private:
    // A row of the overflow sheet: it makes the card's line current, then runs
    // the row from the screen; nothing once the screen is gone.
    std::shared_ptr<platform::AlertAction> buildActionSheetAction(const std::shared_ptr<veltroui::ListRowItem>& row,
                                                                  const std::shared_ptr<CardModel>& subscriberInfo);
    // The sheet's "Cancel": it only closes the sheet.
    std::shared_ptr<platform::AlertAction> buildCancelButton();
    void reset();
    void finishLoads(bool primarySubscriber);
    // Stores the error of a card load of `request`, then leaves the group.
    rizirara::FailureBlock failureFor(std::uint64_t request, platform::DispatchGroup group);
    // Stores the answer of a card load of `request` in `member`, then leaves the group.
    template <typename T>
    std::function<void(T)> storeAnswer(std::uint64_t request, platform::DispatchGroup group,
                                       T SubscriberCardsManager::*member) {
        std::weak_ptr<SubscriberCardsManager> weak = weak_from_this();
        return [weak, request, group, member](T answer) mutable {
            if (auto manager = weak.lock(); manager && manager->request_ == request) {
                (*manager).*member = std::move(answer);
            }
            group.leave();
        };
    }

    void getCurrentSubscriberInfo(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);
    void getAllSubscriberInfo(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);
    void getActionListContent(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);
    void getDynamicContent(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);
    void getShopContentEntity(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);
    void getActionList(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock);

    // No stack view is kept for the cards: the caller lays the returned cards
    // out, and nothing here would read or write one.
    // The screen and the presenter of the last request, held weakly: the
    // dashboard's presenter owns this manager, and its screen owns the
    // presenter, so owning them here would keep the three alive for good
    // once the dashboard is left. Only a dashboard that is gone loses them.
    std::weak_ptr<platform::ViewController> viewController_;
    std::weak_ptr<BaseLandingPresenter> presenter_;
    Completion completion_;
    std::shared_ptr<rizirara::ShopComponentsEntity> shopContentEntity_;
    std::vector<std::shared_ptr<rizirara::ActionListItem>> actionListContent_;
    std::vector<rizirara::ActionListEntity::Tab::Section> actionListSections_;
    std::shared_ptr<CardModel> subscriberCardInfo_;
    std::optional<CardModels> allSubscribersCardInfo_;
    std::optional<LeaseDynamicContent> leaseDynamicContent_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    // Each request counts up; the answers of a superseded request are dropped.
    std::uint64_t request_ = 0;
};

} // namespace veltro
