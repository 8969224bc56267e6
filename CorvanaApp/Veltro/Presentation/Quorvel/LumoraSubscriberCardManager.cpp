/*
 * Loads a programme action for each line, waits for all the answers and only then builds the line
 * cards, so that a card can look its action up at once. A dispatch group counts the open loads,
 * and the table of action ids by line id links the loading, the card building and the later tap on
 * a card's button. The tap takes the id from that table, fetches the matching row and hands it to
 * the action handler. Callbacks reach the manager weakly and do nothing to it once it is gone.
 */
#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraSubscriberCardManager.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraSubscriberCardsViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraUtils.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Views/CardView.hpp"

namespace veltro {

// The table starts present but empty. Without a table setButtonID() would drop each answer and
// getButtonID() would find none.
LumoraSubscriberCardManager::LumoraSubscriberCardManager() : lumoraButtonTitle_(std::map<std::string, std::string>{}) {}

void LumoraSubscriberCardManager::buildSubscriberUI(const CardModels& subscriberInfo) { callLumoraAPI(subscriberInfo); }

void LumoraSubscriberCardManager::callLumoraAPI(const CardModels& subscriberInfo) {
    platform::DispatchGroup group;
    // The loads enter the group before notify() is called below. In the other order the group
    // would still be empty and the cards could be built before an answer is in.
    getLumoraButton(subscriberInfo, group, loadingBlock());
    std::weak_ptr<LumoraSubscriberCardManager> weak =
        std::static_pointer_cast<LumoraSubscriberCardManager>(shared_from_this());
    // Remembered now and compared when the group ends: if another request has become current
    // meanwhile, this one stops without completing, so its older lines do not replace the newer
    // result.
    const auto request = currentRequest();
    group.notify(platform::DispatchQueue::main(), [weak, request, subscriberInfo] {
        auto manager = weak.lock();
        if (!manager || manager->currentRequest() != request) return;
        // A line whose programme action did not load keeps its plain card.
        Cards cards;
        for (const auto& model : manager->sortSubscriberList(subscriberInfo)) {
            // The list may hold null models, and the builder may give no card; both are left out
            // of the result, which can therefore be shorter than the list, or empty.
            if (!model) continue;
            LumoraSubscriberCardsViewBuilder builder(manager, model);
            if (auto card = builder.getSubscriberCard()) cards.push_back(std::move(card));
        }
        manager->complete(Result(std::move(cards)));
    });
}

void LumoraSubscriberCardManager::getLumoraButton(const CardModels& subscribers, platform::DispatchGroup group,
                                                  rizirara::ShowStatusBlock showStatusBlock) {
    std::weak_ptr<LumoraSubscriberCardManager> weak =
        std::static_pointer_cast<LumoraSubscriberCardManager>(shared_from_this());
    for (const auto& model : subscribers) {
        // Skipped before enter(), because an entry without a load would have no leave() and the
        // group would never end.
        if (!model || !model->subscriber) continue;
        const std::string subscriberID = model->subscriber->id;
        group.enter();
        LumoraUtils::shared().getLumoraButton(
            subscriberID,
            [weak, subscriberID, group](std::optional<std::string> actionID) mutable {
                // Only the storing depends on the manager. The leave() after it runs in either
                // case, since each enter() needs exactly one.
                if (auto manager = weak.lock()) manager->setButtonID(subscriberID, actionID);
                group.leave();
            },
            [weak, group](std::shared_ptr<ErrorEntity> error) mutable {
                // A failed load leaves the group as well, so one line's error does not hold back
                // the cards of the others.
                if (auto manager = weak.lock()) manager->setErrorEntity(std::move(error));
                group.leave();
            },
            showStatusBlock);
    }
}

void LumoraSubscriberCardManager::setButtonID(const std::string& subscriberID,
                                              const std::optional<std::string>& actionID) {
    if (!lumoraButtonTitle_) return;
    if (actionID) {
        (*lumoraButtonTitle_)[subscriberID] = *actionID;
    } else {
        // An answer without an action removes what an earlier load stored. If line "A" had
        // "reserve" and now answers none, getButtonID() finds nothing for it.
        lumoraButtonTitle_->erase(subscriberID);
    }
}

std::optional<std::string> LumoraSubscriberCardManager::getButtonID(
    const std::shared_ptr<rizirara::SubscriberEntity>& subscriberEntity) {
    if (!subscriberEntity || !lumoraButtonTitle_) return std::nullopt;
    const auto found = lumoraButtonTitle_->find(subscriberEntity->id);
    if (found == lumoraButtonTitle_->end()) return std::nullopt;
    return found->second;
}

bool LumoraSubscriberCardManager::isQuorvelEligible(const CardModel& cardInfo,
                                                    const std::shared_ptr<rizirara::ShopComponentsEntity>& shopContent) {
    using Status = CardModel::UpgradeEligibiltyStatus;
    const auto status = cardInfo.getUpgradeEligiblity(shopContentEntity());
    // An undetermined status counts as a refusal, so the device type is looked at only for a line
    // whose status leaves an upgrade open.
    if (status == Status::notEligible || status == Status::cannotDetermine) return false;
    if (!shopContent) return false;
    const auto key = cardInfo.getAEMDeviceType(shopContent->types);
    if (!key) return false;
    for (const auto& type : shopContent->types) {
        // The first type with the line's key decides, and later ones with the same key are not
        // read. With "phone" false and "tablet" true, a "tablet" line gives true.
        if (type.deviceTypeFilterKey == *key) return type.isQuorvel;
    }
    return false;
}

void LumoraSubscriberCardManager::quorvelFlow(platform::Button& sender) {
    const auto model = cardModel(sender);
    const auto actionID = model ? getButtonID(model->subscriber) : std::nullopt;
    auto screen = viewController();
    const auto item = actionID ? getUpgradeEligibilityItem(*actionID) : nullptr;
    std::weak_ptr<LumoraSubscriberCardManager> weak =
        std::static_pointer_cast<LumoraSubscriberCardManager>(shared_from_this());
    // The cards' request has answered long before a tap: a tap that cannot go
    // on is shown through the presenter's error handling.
    auto failed = [weak] {
        auto manager = weak.lock();
        // Without a manager or its presenter there is nowhere to show the error, and the tap ends
        // silently.
        auto landing = manager ? manager->presenter() : nullptr;
        if (!landing) return;
        landing->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL),
                             std::dynamic_pointer_cast<AppBaseViewController>(manager->viewController()), false);
    };
    // All four are needed further on, so the tap is refused here, before the current subscriber is
    // changed.
    if (!model || !actionID || !screen || !item) {
        failed();
        return;
    }
    // Set before the row is fetched, so the tapped line is already the current one when the action
    // handler runs the row.
    setCurrentSubscriber(*model);
    const std::string title = item->itemTitle;
    Utils::getAEMListRowItem(
        *actionID,
        [weak, model, title](std::shared_ptr<veltroui::ListRowItem> row) {
            auto manager = weak.lock();
            // Asked for again because the row arrives later and the screen may be gone by then; in
            // that case nothing runs and no error is shown.
            auto screen = manager ? manager->viewController() : nullptr;
            if (!screen) return;
            ActionHandler::execute(row, screen, [weak, model, title] {
                rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
                // The upgrade flow above starts even without the manager; the device type and the
                // tracking need it.
                if (auto manager = weak.lock()) {
                    manager->setDeviceType(*model);
                    manager->buttonClickedAnalytics(title);
                }
            });
        },
        failed);
}

void LumoraSubscriberCardManager::buttonClickedAnalytics(const std::string& action) {
    auto landing = presenter();
    if (!landing) return;
    const std::string page(AnalyticsConstants::TabLevelConstants::PAGE_NAME_ACCOUNT);
    // A title "Reserve" gives the page name followed by " - Reserve"; the same text is sent as the
    // action's name and as the widget interaction.
    const std::string name = page + " - " + action;
    landing->trackAction(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT), name,
                         page, AnalyticsDictionary{{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_WIDGETINTERACTION), name}});
}

} // namespace veltro
