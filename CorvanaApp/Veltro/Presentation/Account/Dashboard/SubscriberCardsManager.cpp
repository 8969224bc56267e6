/*
 * Loads what the line cards need, answers the caller with built cards or an error, and handles
 * taps on those cards. A request first picks the current line, then starts five loads under one
 * dispatch group. Their answers land in shared members, and once the group empties the card models
 * are sorted and turned into cards. A request number raised by getSubscriberCards() lets answers
 * to an overtaken request be ignored. The tap handlers read the card model bound to the tapped
 * view and make its line current before running an action, using the lists the loads left behind.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Configuration/ConstantKeys.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Views/CardView.hpp"

#include <algorithm>
#include <array>

namespace veltro {

namespace {

// Falls back to the localized key only when the text is absent; a text that is present but empty
// is kept as it is.
std::string lineCardsLabel(const std::optional<std::string>& text, const char* fallbackKey) {
    return text ? *text : getLocalizedString(fallbackKey);
}

// Nothing when no account data is held, which callers treat differently:
// getUpgradeEligibilityItem() finds no item, while setDeviceType() assumes a device user.
std::optional<AccountRoleType> lineCardsSignedInRole() {
    const auto accountData = SessionRepository::sharedInstance()->currentAccountData();
    if (!accountData) return std::nullopt;
    return accountData->role();
}

// Points into the model's own contract list, so the result is good only while that model lives and
// its list is unchanged. Null covers a missing model, a missing contract entity and an empty list
// alike.
const rizirara::SubscriptionContractEntity::Contract* lineCardsFirstContract(
    const std::shared_ptr<rizirara::SubscribersCardViewModel>& model) {
    if (!model || !model->subscriptionContractEntity || model->subscriptionContractEntity->contracts.empty()) {
        return nullptr;
    }
    return &model->subscriptionContractEntity->contracts.front();
}

// Absent months read as zero: 7 gives "7", nothing gives "0".
std::string lineCardsMonthsText(const std::optional<int>& months) { return std::to_string(months.value_or(0)); }

} // namespace

// The parameters share their names with the fields. Inside each initializer the name means the
// parameter, so a label is built from the argument and not from the field being initialized.
SubscriberCardsManager::LeaseDynamicContent::LeaseDynamicContent(const std::optional<std::string>& zuvaLease,
                                                                 const std::optional<std::string>& lease,
                                                                 const std::optional<std::string>& extendedLease,
                                                                 const std::optional<std::string>& monthlyInstallment)
    : zuvaLease(lineCardsLabel(zuvaLease, "Account.Summary.ZuvaLease")),
      lease(lineCardsLabel(lease, "Account.Summary.Lease")),
      extendedLease(lineCardsLabel(extendedLease, "Account.Extended.Lease.Title")),
      monthlyInstallment(lineCardsLabel(monthlyInstallment, "Dashboard.MonthlyInstallments")) {}

SubscriberCardsManager::SubscriberCardsManager() = default;
SubscriberCardsManager::~SubscriberCardsManager() = default;

// --- Request ---

void SubscriberCardsManager::getSubscriberCards(bool forPrimary,
                                                const std::shared_ptr<platform::ViewController>& parentVC,
                                                const std::shared_ptr<BaseLandingPresenter>& parentPresenter,
                                                Completion completionBlock) {
    viewController_ = parentVC;
    presenter_ = parentPresenter;
    // Replaces a completion still waiting from an earlier request; together with the new number
    // below, the earlier request can no longer reach a caller.
    completion_ = std::move(completionBlock);
    // With request 1 still loading, a second call makes the number 2, and an answer that carries 1
    // is dropped when it compares itself with the member.
    const auto request = ++request_;
    // The blocks hold the manager weakly, so a pending load does not keep it alive. The manager
    // must itself be owned by a shared pointer: otherwise this weak pointer is empty and the
    // answers are dropped.
    std::weak_ptr<SubscriberCardsManager> weak = weak_from_this();
    rizirara::SubscribersInteractorImpl().getSubscribers(
        [weak, request, forPrimary](rizirara::SubscriberEntityList lines) {
            auto manager = weak.lock();
            if (!manager || manager->request_ != request) return;
            // The current line is settled before the loads start, because the load for the current
            // line is not told which line to fetch.
            manager->resetToPrimarySubscriber(lines);
            manager->callApi(forPrimary);
        },
        [weak, request](std::shared_ptr<ErrorEntity> error) {
            auto manager = weak.lock();
            if (!manager || manager->request_ != request) return;
            // Without the list of lines no further load is started, and the caller gets the error
            // straight away.
            manager->complete(Result(std::move(error)));
        },
        loadingBlock());
}

// Takes the first line flagged as the device in hand. With A unflagged and B and C both flagged, B
// becomes current. Null entries and absent flags count as not in hand, and when none is flagged,
// or the list is empty, the choice goes back to the primary line.
void SubscriberCardsManager::resetToPrimarySubscriber(const rizirara::SubscriberEntityList& subscriberList) {
    const auto inHand = std::find_if(subscriberList.begin(), subscriberList.end(), [](const auto& line) {
        return line && line->isDeviceInHand().value_or(false);
    });
    if (inHand != subscriberList.end()) {
        const auto& line = **inHand;
        rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo(line.id, line.mdn, line.itemID);
    } else {
        rizirara::SubscribersInteractorImpl().resetToPrimarySubscriberId();
    }
}

// Drops the previous request's answers before new loads start. finishLoads() decides by which
// members are set, so a leftover error would fail the new request and a leftover model would pass
// for a fresh one.
void SubscriberCardsManager::reset() {
    errorEntity_ = nullptr;
    subscriberCardInfo_ = nullptr;
    allSubscribersCardInfo_.reset();
    shopContentEntity_ = nullptr;
    actionListContent_.clear();
    actionListSections_.clear();
}

// Makes the block a load uses to show progress. The work travels inside it, so whoever receives
// the block has to see that the work is run.
rizirara::ShowStatusBlock SubscriberCardsManager::loadingBlock() {
    std::weak_ptr<SubscriberCardsManager> weak = weak_from_this();
    return [weak](std::function<void()> work) {
        auto manager = weak.lock();
        auto presenter = manager ? manager->presenter() : nullptr;
        if (presenter) {
            presenter->indicateLoading(getLocalizedString("Usage.Processing"), false, nullptr, std::move(work));
        } else if (work) {
            // With the manager or its presenter gone there is nowhere to show progress, but the
            // work still runs so that the load is not held up.
            work();
        }
    };
}

// Starts one card load, for the current line or for all lines, and four supporting loads side by
// side. Each enters the group before its call goes out, so the notification registered at the end
// waits for all five.
void SubscriberCardsManager::callApi(bool primarySubscriber) {
    reset();
    platform::DispatchGroup group;
    if (primarySubscriber) {
        getCurrentSubscriberInfo(group, loadingBlock());
    } else {
        getAllSubscriberInfo(group, loadingBlock());
    }
    getShopContentEntity(group, loadingBlock());
    getActionList(group, loadingBlock());
    getActionListContent(group, loadingBlock());
    getDynamicContent(group, loadingBlock());
    std::weak_ptr<SubscriberCardsManager> weak = weak_from_this();
    const auto request = request_;
    group.notify(platform::DispatchQueue::main(), [weak, request, primarySubscriber] {
        auto manager = weak.lock();
        // A newer request may have begun while these loads ran; its own notification will finish
        // it, and the members now belong to it.
        if (!manager || manager->request_ != request) return;
        manager->finishLoads(primarySubscriber);
    });
}

// Turns the stored answers into one outcome. An error from any load outranks the cards: if the
// card model arrived but the shop content failed, the caller gets the error. When several loads
// fail, the error stored last is the one reported.
void SubscriberCardsManager::finishLoads(bool primarySubscriber) {
    if (errorEntity_) {
        complete(Result(errorEntity_));
    } else if (primarySubscriber && subscriberCardInfo_) {
        buildSubscriberUI({subscriberCardInfo_});
    } else if (!primarySubscriber && allSubscribersCardInfo_) {
        buildSubscriberUI(*allSubscribersCardInfo_);
    } else {
        // Every load answered without a card model: the caller still hears once.
        complete(Result(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL)));
    }
}

void SubscriberCardsManager::complete(Result result) {
    // The completion is taken out of the member before it is called. A callback that starts a new
    // request can then store its own completion without losing it, and a second call to complete()
    // finds nothing to run.
    auto completion = std::move(completion_);
    completion_ = nullptr;
    if (completion) completion(std::move(result));
}

// Runs after the loads, since both the sorting and the card builder draw on what they stored.
// Models that are null or yield no card are left out, so the caller may get a successful result
// with an empty list.
void SubscriberCardsManager::buildSubscriberUI(const CardModels& subscriberInfo) {
    Cards cards;
    for (const auto& model : sortSubscriberList(subscriberInfo)) {
        if (!model) continue;
        // The builder receives shared ownership of the manager; shared_from_this() needs the
        // manager to be held by a shared pointer already.
        auto builder = std::make_shared<SubscriberCardsViewBuilder>(shared_from_this(), model);
        if (auto card = builder->getSubscriberCard()) cards.push_back(std::move(card));
    }
    complete(Result(std::move(cards)));
}

// Tells whether a goes before b on one key, with nothing meaning a tie. True against absent gives
// true, absent against true gives false, and false against absent is a tie that leaves the
// decision to the next key.
std::optional<bool> SubscriberCardsManager::compare(std::optional<bool> a, std::optional<bool> b) {
    const bool first = a.value_or(false);
    const bool second = b.value_or(false);
    if (first == second) return std::nullopt;
    return first;
}

// Orders the cards by five flags in falling weight: device in hand, primary, eligible for upgrade,
// early upgrade, handset. For a primary line P, a line H in hand and an eligible line E that is
// neither, the result is H, P, E: the first key lifts H and the second puts P ahead of E.
SubscriberCardsManager::CardModels SubscriberCardsManager::sortSubscriberList(const CardModels& subscribers) {
    using Status = CardModel::UpgradeEligibiltyStatus;
    struct Ranked {
        std::shared_ptr<CardModel> model;
        std::array<std::optional<bool>, 5> keys;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(subscribers.size());
    for (const auto& model : subscribers) {
        // A null model keeps five absent keys, so it ranks with the lines that have no flag set;
        // buildSubscriberUI() skips it later.
        Ranked entry{model, {}};
        if (model) {
            // The upgrade status depends on the shop content, so that load has to be finished
            // before sorting. Working it out here, once per model, keeps it out of the comparison,
            // which runs many times.
            const auto status = model->getUpgradeEligiblity(shopContentEntity_);
            const auto& line = model->subscriber;
            // The order of this list is the order of precedence; moving an entry changes which
            // card comes first. A model without a line can still rank by its upgrade status.
            entry.keys = {line ? line->isDeviceInHand() : std::nullopt, line ? line->primary : std::nullopt,
                          status == Status::eligible, status == Status::earlyUpgrade,
                          line ? std::optional<bool>(line->isHandset()) : std::nullopt};
        }
        ranked.push_back(std::move(entry));
    }
    // Absent ranks as false, so every key splits the lines in two and the
    // keys together order them totally; ties keep the order they came in.
    // Weighing an absent flag as neither before nor after a true one (and
    // deciding the pair there) is no order a sort can keep: an unflagged line
    // would tie with the primary line and with a non-primary one that the
    // primary line precedes, and the cards' order would follow the order the
    // lines arrived in, an unflagged line staying ahead of the primary line.
    std::stable_sort(ranked.begin(), ranked.end(), [this](const Ranked& x, const Ranked& y) {
        for (std::size_t key = 0; key < x.keys.size(); ++key) {
            // The first key on which the two lines differ settles the pair, and later keys are not
            // looked at.
            if (const auto before = compare(x.keys[key], y.keys[key])) return *before;
        }
        // Equal on all keys means neither goes first, which a strict ordering requires and which
        // lets the stable sort keep their incoming order.
        return false;
    });
    CardModels sorted;
    sorted.reserve(ranked.size());
    for (auto& entry : ranked) sorted.push_back(std::move(entry.model));
    return sorted;
}

// --- Loads ---

void SubscriberCardsManager::getCurrentSubscriberInfo(platform::DispatchGroup group,
                                                      rizirara::ShowStatusBlock showStatusBlock) {
    // Entered before the load starts, so that even an immediate answer finds the group already
    // entered.
    group.enter();
    std::weak_ptr<SubscriberCardsManager> weak = weak_from_this();
    const auto request = request_;
    // The card comes back on a global queue: it is stored on the main queue.
    rizirara::SubscribersCardInteractor().getCurrentSubscriberInfo(
        [weak, request, group](rizirara::SubscribersCardInteractor::CardResult result) mutable {
            platform::DispatchQueue::main()->async([weak, request, group, result = std::move(result)]() mutable {
                // A stale answer is not stored, yet the group is still left below.
                if (auto manager = weak.lock(); manager && manager->request_ == request) {
                    if (result.isSuccess()) {
                        manager->subscriberCardInfo_ = *result.value();
                    } else {
                        manager->errorEntity_ = result.error();
                    }
                }
                // Left after the answer is stored and on every path through this block. Leaving
                // earlier could let finishLoads() run without the card, and not leaving would keep
                // the notification from coming at all.
                group.leave();
            });
        },
        std::move(showStatusBlock));
}

// Counterpart of getCurrentSubscriberInfo() for all lines. It fills a separate member, and
// finishLoads() reads the one that matches the kind of request.
void SubscriberCardsManager::getAllSubscriberInfo(platform::DispatchGroup group,
                                                  rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<SubscriberCardsManager> weak = weak_from_this();
    const auto request = request_;
    rizirara::SubscribersCardInteractor().getAllSubscribersInfo(
        [weak, request, group](rizirara::SubscribersCardInteractor::CardsResult result) mutable {
            if (auto manager = weak.lock(); manager && manager->request_ == request) {
                if (result.isSuccess()) {
                    manager->allSubscribersCardInfo_ = *result.value();
                } else {
                    manager->errorEntity_ = result.error();
                }
            }
            // Outside the check, so an overtaken or abandoned request still balances its enter.
            group.leave();
        },
        std::move(showStatusBlock));
}

// The shop content feeds both the upgrade ranking in sortSubscriberList() and the device types
// that setDeviceType() matches against.
void SubscriberCardsManager::getShopContentEntity(platform::DispatchGroup group,
                                                  rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    rizirara::SalesContentInteractorImpl().getShopContent(
        storeAnswer(request_, group, &SubscriberCardsManager::shopContentEntity_), failureFor(request_, group),
        std::move(showStatusBlock));
}

// These sections supply the rows of a card's overflow menu in showOverflowMenuItems().
void SubscriberCardsManager::getActionList(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::shared_ptr<rizirara::ActionListInteractorProtocol> interactor =
        std::make_shared<rizirara::ActionListInteractor>();
    interactor->getActionList(rizirara::ActionListEntity::ActionListTabTypes::Account,
                              storeAnswer(request_, group, &SubscriberCardsManager::actionListSections_),
                              failureFor(request_, group), std::move(showStatusBlock));
}

// This flat list is the one getUpgradeEligibilityItem() searches; it is kept apart from the menu
// sections that getActionList() stores.
void SubscriberCardsManager::getActionListContent(platform::DispatchGroup group,
                                                  rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    rizirara::ActionListInteractor().getActionListContent(
        rizirara::ActionListEntity::ActionListTabTypes::Account,
        storeAnswer(request_, group, &SubscriberCardsManager::actionListContent_), failureFor(request_, group),
        std::move(showStatusBlock));
}

// The answer carries no data of its own: success means the configuration can be read, and the four
// labels are then fetched by key.
void SubscriberCardsManager::getDynamicContent(platform::DispatchGroup group,
                                               rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<SubscriberCardsManager> weak = weak_from_this();
    const auto request = request_;
    rizirara::ConfigurationInteractorImpl().getData(
        [weak, request, group]() mutable {
            if (auto manager = weak.lock(); manager && manager->request_ == request) {
                // Replaces the whole set of labels at once. A key without a value arrives as
                // nothing, and the constructor puts the localized label in its place.
                manager->leaseDynamicContent_.emplace(
                    manager->getString(std::string(rizirara::ConstantKeys::ZuvaLease)),
                    manager->getString(std::string(rizirara::ConstantKeys::Lease)),
                    manager->getString(std::string(rizirara::ConstantKeys::ExtendedLease)),
                    manager->getString(std::string(rizirara::ConstantKeys::MonthltyInstallment)));
            }
            group.leave();
        },
        failureFor(request, group), std::move(showStatusBlock));
}

// Shared failure path for the loads that take a separate failure block. It records the error for
// finishLoads() if the request is still current, and leaves the group either way, so the caller
// must have entered it first.
rizirara::FailureBlock SubscriberCardsManager::failureFor(std::uint64_t request, platform::DispatchGroup group) {
    std::weak_ptr<SubscriberCardsManager> weak = weak_from_this();
    return [weak, request, group](std::shared_ptr<ErrorEntity> error) mutable {
        if (auto manager = weak.lock(); manager && manager->request_ == request) manager->errorEntity_ = std::move(error);
        group.leave();
    };
}

std::optional<std::string> SubscriberCardsManager::getString(const std::string& key) {
    return rizirara::ConfigurationInteractorImpl().getString(key);
}

// --- Card actions ---

std::shared_ptr<SubscriberCardsManager::CardModel> SubscriberCardsManager::cardModel(const platform::View& view) {
    // The pointer form of any_cast gives null for missing or differently typed data instead of
    // throwing. The type must match exactly, so whoever binds a card has to store this same shared
    // pointer type.
    if (const auto* model = std::any_cast<std::shared_ptr<CardModel>>(&view.bindingData())) return *model;
    return nullptr;
}

// A model without a line leaves the current line as it was, and the action that follows then runs
// against that one.
void SubscriberCardsManager::setCurrentSubscriber(const CardModel& subscriberInfo) {
    if (!subscriberInfo.subscriber) return;
    const auto& line = *subscriberInfo.subscriber;
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo(line.id, line.mdn, line.itemID);
}

void SubscriberCardsManager::currentDeviceOptionsAnalytics() {
    if (auto landing = presenter()) {
        landing->trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                           std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_CURRENT_DEVICE_OPTIONS));
    }
}

void SubscriberCardsManager::upgradeNowAnalytics() {
    if (auto landing = presenter()) {
        landing->trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                           std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_UPGRADE_NOW));
    }
}

// Builds the menu from the sections loaded earlier and the model bound to the button. A button
// with no model shows no menu and tracks no page.
void SubscriberCardsManager::showOverflowMenuItems(platform::Button& sender) {
    const auto model = cardModel(sender);
    if (!model) return;
    const auto [rows, title] = SubscriberCardsViewBuilder::getActionListItems(actionListSections_, *model);
    currentDeviceOptionsAnalytics();
    auto sheet = veltroui::BaseAlertController::make(title, std::nullopt, platform::AlertController::Style::actionSheet);
    for (const auto& row : rows) {
        if (row) sheet->addAction(buildActionSheetAction(row, model));
    }
    sheet->addAction(buildCancelButton());
    if (auto screen = viewController()) screen->present(sheet, true);
}

// The caller must pass a row and a model that are not null, as both are dereferenced. The handler
// shares ownership of them, so they last until the tap, but holds the manager weakly.
std::shared_ptr<platform::AlertAction> SubscriberCardsManager::buildActionSheetAction(
    const std::shared_ptr<veltroui::ListRowItem>& row, const std::shared_ptr<CardModel>& subscriberInfo) {
    std::weak_ptr<SubscriberCardsManager> weak = weak_from_this();
    return platform::AlertAction::make(row->title.value_or(""), platform::AlertAction::Style::standard,
                                       [weak, row, subscriberInfo](platform::AlertAction&) {
                                           auto manager = weak.lock();
                                           auto screen = manager ? manager->viewController() : nullptr;
                                           if (!screen) return;
                                           // The tapped card's line is made current before the
                                           // action runs, so the action finds that line and not
                                           // the one used last.
                                           manager->setCurrentSubscriber(*subscriberInfo);
                                           ActionHandler::execute(row, screen);
                                       });
}

std::shared_ptr<platform::AlertAction> SubscriberCardsManager::buildCancelButton() {
    return platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel);
}

// Returns the first item that has the id and lists the signed-in role. If two items share the id
// and only the second lists the role, the second is returned. Items without a role list are passed
// over, so a missing list does not mean open to all.
std::shared_ptr<rizirara::ActionListItem> SubscriberCardsManager::getUpgradeEligibilityItem(const std::string& id) {
    const auto role = lineCardsSignedInRole();
    if (!role) return nullptr;
    for (const auto& item : actionListContent_) {
        if (!item || item->id != id || !item->userRoles) continue;
        const auto& roles = *item->userRoles;
        if (std::find(roles.begin(), roles.end(), *role) != roles.end()) return item;
    }
    return nullptr;
}

// Records the line's device type for shopping and returns whether the caller may go on. When no
// type matches, the user has already been given another response here, so callers simply stop on
// false.
bool SubscriberCardsManager::setDeviceType(const CardModel& subscriberInfo) {
    std::optional<std::vector<rizirara::ShopComponentsEntity::AEMDeviceType>> types;
    // Without shop content the list stays absent, and the model is asked for its type all the
    // same.
    if (shopContentEntity_) types = shopContentEntity_->types;
    if (const auto deviceType = subscriberInfo.getAEMDeviceType(types)) {
        rizirara::ShoppingEntity::shared()->setDeviceType(*deviceType);
        return true;
    }
    // No signed-in role is handled as a device user, which leads to the shop landing page and not
    // to the error.
    const auto role = lineCardsSignedInRole().value_or(AccountRoleType::device_user);
    auto landing = presenter();
    if (role == AccountRoleType::device_user) {
        if (landing) landing->setShopLandingPage();
        return false;
    }
    // Other roles see an error, which needs both a presenter and a screen of the app's base type;
    // with either missing, only the false result remains.
    auto screen = std::dynamic_pointer_cast<AppBaseViewController>(viewController());
    if (screen && landing) {
        landing->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM, std::nullopt, std::nullopt, 999),
                             screen, true);
    }
    return false;
}

void SubscriberCardsManager::shopDevicesButton(platform::Button& sender) {
    auto screen = viewController();
    const auto model = cardModel(sender);
    if (!screen || !model) return;
    // Checked before the line is switched, so a device without a matching type leaves the current
    // line unchanged and sends no page tracking.
    if (!setDeviceType(*model)) return;
    setCurrentSubscriber(*model);
    upgradeNowAnalytics();
    if (const auto item = getUpgradeEligibilityItem()) {
        ActionHandler::execute(ActionListItemRow::createActionListItem(*item), screen);
    }
}

// Shows a sheet with up to two parts: the eligibility scene and a button for the upgrade action.
// Each is optional, so the sheet still opens with its cancel title when the scene cannot be made
// or no item suits the role.
void SubscriberCardsManager::setUpUpgradeEligibilityViewController(platform::Button& sender) {
    auto sheet = ActionController::make(std::nullopt, getLocalizedString("Cancel"));
    auto screen = viewController();
    const auto model = cardModel(sender);
    if (!screen || !model) return;
    std::shared_ptr<platform::ViewController> scene;
    if (auto storyboard = platform::Storyboard::named(UpgradeEligibilityViewController::kStoryboard)) {
        scene = storyboard->instantiateViewController(UpgradeEligibilityViewController::kScene);
    }
    // A null scene, or one of another class, fails this cast and the sheet goes without it.
    if (auto popup = std::dynamic_pointer_cast<UpgradeEligibilityViewController>(scene)) {
        sheet->addCustomViewControllerAction(popup);
        popup->setActionController(sheet);
        popup->setSelectedSubscriber(model);
        popup->setParentUIViewController(screen);
    }
    // No id is passed, so the default from the method's declaration applies, as in
    // shopDevicesButton().
    const auto item = getUpgradeEligibilityItem();
    auto row = item ? ActionListItemRow::createActionListItem(*item) : nullptr;
    // An empty title counts as none: the sheet would otherwise offer a blank button.
    if (row && row->title && !row->title->empty()) {
        std::weak_ptr<SubscriberCardsManager> weak = weak_from_this();
        sheet->addActionWithTitle(*row->title, true, [weak, row, model] {
            auto manager = weak.lock();
            // The device type is settled at the time of the tap, not when the sheet opens, so
            // closing the sheet changes neither the shopping device type nor the current line.
            if (!manager || !manager->setDeviceType(*model)) return;
            manager->setCurrentSubscriber(*model);
            ActionHandler::execute(row, manager->viewController());
        });
    }
    sheet->showInViewController(screen);
}

void SubscriberCardsManager::multipleAgreementTap(platform::GestureRecognizer& sender) {
    auto screen = viewController();
    auto view = sender.view();
    // The model is bound to the view that carries the recognizer; a recognizer without a view
    // counts as having no model.
    const auto model = view ? cardModel(*view) : nullptr;
    if (!screen || !model) return;
    setCurrentSubscriber(*model);
    std::weak_ptr<SubscriberCardsManager> weak = weak_from_this();
    Utils::getAEMListRowItem(
        std::string(VeltroIdentifiers::ActionItemIdentifiers::AccountTab::AGREEMENT),
        [weak](std::shared_ptr<veltroui::ListRowItem> row) {
            auto manager = weak.lock();
            // The row arrives later, so the screen is looked up again instead of being kept from
            // the tap; if it has gone, nothing is opened.
            if (auto screen = manager ? manager->viewController() : nullptr) ActionHandler::execute(row, screen);
        },
        [] {});
}

// --- Contract terms of the current line ---

std::string SubscriberCardsManager::getContractType(rizirara::ContractType contractType) {
    return AccountLandingPresenter::getContractType(contractType);
}

// Reads the first contract of the current line's card. That card is stored by a request for the
// primary line alone, so after a request for all lines there is no contract type to give.
std::optional<std::string> SubscriberCardsManager::getAgreementContractType() const {
    const auto* contract = lineCardsFirstContract(subscriberCardInfo_);
    if (!contract) return std::nullopt;
    return getContractType(contract->contractType);
}

// "0" stands both for no contract and for a contract that does not state its remaining months, so
// the text alone cannot tell the two apart.
std::string SubscriberCardsManager::getTimeRemainingInMonths() const {
    const auto* contract = lineCardsFirstContract(subscriberCardInfo_);
    return contract ? lineCardsMonthsText(contract->timeRemainingInMonths) : "0";
}

std::string SubscriberCardsManager::getDurationInMonths() const {
    const auto* contract = lineCardsFirstContract(subscriberCardInfo_);
    return contract ? std::to_string(contract->durationInMonths) : "0";
}

// Like the two methods above, answers "0" without a contract, so callers can always show the text.
std::string SubscriberCardsManager::getContractTermInMonths() const {
    const auto* contract = lineCardsFirstContract(subscriberCardInfo_);
    return contract ? std::to_string(contract->contractTermInMonths) : "0";
}

} // namespace veltro
