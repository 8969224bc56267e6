/*
 * Decides whether a shopper upgrades an existing line or adds a new one. Each appearance loads
 * upgrade eligibility, page texts, add-a-line eligibility, shop content and reservations under one
 * dispatch group, and pageLoaded then either shows the choice or goes straight to adding a line
 * when there is nothing to upgrade. Taps come in through selectedItem, which leads to
 * startUpgrade, addALine or a message. The shared shopping session supplies the device type and
 * campaign that steer these paths, and it is started anew with the chosen flow before the next
 * screen is shown.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkURL.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraUtils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentViewManager.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/AddLineEligibilityInfoEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/SalesInfoInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

namespace {

using Shopping = rizirara::ShoppingEntity;
using DeviceKey = rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;
using FailureCode =
    rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo::UpgradeEligiblityInfo::FailureCode;

// Shared by the cart and the upgrade taps, so both are guarded under the same key.
constexpr const char* kSelectTap = "shoppingIntent.select";
// Used when the page content, which normally supplies the wording, has not been loaded.
constexpr const char* kNotEligibleMessage = "Subscriber is not eligible for Upgrade";

std::shared_ptr<ErrorEntity> refusal(const std::string& message) {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL, std::nullopt, message);
}

// The first screen of the storyboard when it is a sales screen of the class.
std::shared_ptr<platform::ViewController> salesScreen(const std::string& storyboard, std::string_view screenClass) {
    // A null result means that the storyboard did not yield the expected screen. Callers then skip
    // the navigation, and those that start a session do so only after this check.
    auto screen = Utils::getStoryboardInitialViewController(storyboard);
    return screen && Sales::isKindOf(*screen, screenClass) ? screen : nullptr;
}

// Read from the shared session at each call and not stored, so a change of campaign is noticed.
bool inQuorvelCampaign() { return Shopping::shared()->campaign == Shopping::Campaign::quorvel; }

} // namespace

std::shared_ptr<ShoppingIntentPresenter> ShoppingIntentPresenter::self() {
    return std::static_pointer_cast<ShoppingIntentPresenter>(appBaseWeak().lock());
}

std::shared_ptr<ShoppingIntentViewController> ShoppingIntentPresenter::viewController() const {
    return std::dynamic_pointer_cast<ShoppingIntentViewController>(viewControllerObject());
}

bool ShoppingIntentPresenter::isKindOf(std::string_view className) const {
    return className == "ShoppingIntentPresenter" || SalesBasePresenter::isKindOf(className);
}

void ShoppingIntentPresenter::presentScene() { callAPI(); }

rizirara::ShowStatusBlock ShoppingIntentPresenter::loadingBlock() {
    std::weak_ptr<ShoppingIntentPresenter> weak = self();
    // Work goes ahead without the indicator when the presenter no longer exists, so a pending load
    // is not left hanging.
    return [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading({}, false, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
}

// Clears the error alone. Eligibility, shop content, reservations and device details of an earlier
// pass stay until a new answer replaces them; the cart content is cleared in getAEMContent.
void ShoppingIntentPresenter::reset() { errorEntity.reset(); }

void ShoppingIntentPresenter::callAPI() {
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // Comes before the loaders, since any of them may store an error that pageLoaded has to see.
    reset();
    getupgradeEligibilityInfo(group, pass, loadingBlock());
    getAEMContent(group, pass, loadingBlock());
    getAddLineEligibilityInfo(group, pass, loadingBlock());
    getShopContentEntity(group, pass, loadingBlock());
    getReservations(group, pass, loadingBlock());
    // Captured strongly on purpose: the notify block uses the presenter without a null test, so it
    // has to stay alive until the group is empty.
    auto presenter = self();
    // Added last, when all five loaders have entered the group. The device requests join later,
    // but under cover of the eligibility request's own entry.
    group.notify(platform::DispatchQueue::main(), [presenter, pass] {
        presenter->indicateNotLoading([presenter, pass] { presenter->pageLoaded(pass); });
    });
}

void ShoppingIntentPresenter::getupgradeEligibilityInfo(platform::DispatchGroup group, LoadPass pass,
                                                        rizirara::ShowStatusBlock status) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    auto presenter = self();
    std::weak_ptr<ShoppingIntentPresenter> weak = presenter;
    rizirara::SalesInfoInteractorImpl().getUpgradeEligibilityInfo(
        answerFor<std::shared_ptr<rizirara::UpgradeEligibilityInfoEntity>>(
            pass,
            [presenter, group, pass, status](auto entity) {
                // A null answer keeps the entity loaded before; the group is left by the separate
                // leave block.
                if (!entity) return;
                presenter->upgradeEligibilityInfoEntity = entity;
                // Each device request enters the group while the eligibility entry is still open,
                // so the count cannot touch zero in between. With three lines it can rise from 1
                // to 4, falls to 3 when this answer leaves, and the page waits for those three.
                // Leaving before this loop would let the page be built without the device details.
                for (const auto& line : entity->subscriberUpgradeInfo) {
                    presenter->getDeviceDetailsContent(line.subscriptionInfo.itemId, group, pass, status);
                }
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](auto error) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // One field serves several loaders, so when more than one fails the error stored
                // last is the one pageLoaded shows.
                presenter->errorEntity = error;
                presenter->reportLoadError(error);
            },
            leave),
        status);
}

// Loads the content for one line's item and files it under that item id, so lines with the same id
// share one entry. A failure is swallowed: the map simply gets no new entry and the page can still
// be shown.
void ShoppingIntentPresenter::getDeviceDetailsContent(const std::string& ensembleId, platform::DispatchGroup group,
                                                      LoadPass pass, rizirara::ShowStatusBlock status) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    auto presenter = self();
    using Filters = rizirara::DevicesContentEntity::Filters;
    rizirara::SalesContentInteractorImpl().getDevicesContent(
        {Filters::ensembleID, Filters::imagePath}, {ensembleId},
        answerFor<std::shared_ptr<rizirara::DevicesContentEntity>>(
            pass,
            [presenter, ensembleId](auto entity) {
                if (entity) presenter->deviceDetailsContentEntity[ensembleId] = entity;
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(pass, [](auto) {}, leave), std::move(status));
}

void ShoppingIntentPresenter::getAEMContent(platform::DispatchGroup group, LoadPass pass,
                                            rizirara::ShowStatusBlock status) {
    // Cleared at the start of the load, so the page never shows texts left from an earlier pass.
    // The uses of this field therefore all have to allow for null.
    cartContentEntity.reset();
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    auto presenter = self();
    rizirara::SalesContentInteractorImpl().getCartContent(
        answerFor<std::shared_ptr<rizirara::CartContentEntity>>(
            pass, [presenter](auto entity) { presenter->cartContentEntity = entity; }, leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [presenter](auto error) {
                presenter->errorEntity = error;
                presenter->reportLoadError(error);
            },
            leave),
        std::move(status));
}

// Failure here is reported to analytics but not put into errorEntity, which would close the whole
// page in pageLoaded. A null answer leaves the earlier eligibility in force.
void ShoppingIntentPresenter::getAddLineEligibilityInfo(platform::DispatchGroup group, LoadPass pass,
                                                        rizirara::ShowStatusBlock status) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    auto presenter = self();
    std::weak_ptr<ShoppingIntentPresenter> weak = presenter;
    rizirara::SalesInfoInteractorImpl().getAddLineEligibilityInfo(
        answerFor<std::shared_ptr<rizirara::AddLineEligibilityInfoEntity>>(
            pass,
            [presenter](auto entity) {
                if (entity) presenter->addLineEligibilityInfoEntity = entity;
            },
            leave),
        // Tolerated: choosing a new line then answers that it is not allowed.
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](auto error) {
                if (auto presenter = weak.lock()) presenter->reportLoadError(error);
            },
            leave),
        std::move(status));
}

// Its answer decides in pageLoaded whether the shopped device type can be upgraded at all, so
// unlike the add-a-line eligibility a failure is stored and fails the page.
void ShoppingIntentPresenter::getShopContentEntity(platform::DispatchGroup group, LoadPass pass,
                                                   rizirara::ShowStatusBlock status) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    auto presenter = self();
    rizirara::SalesContentInteractorImpl().getShopContent(
        answerFor<std::shared_ptr<rizirara::ShopComponentsEntity>>(
            pass,
            [presenter](auto entity) {
                if (entity) presenter->shopContentEntity = entity;
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [presenter](auto error) {
                presenter->errorEntity = error;
                presenter->reportLoadError(error);
            },
            leave),
        std::move(status));
}

void ShoppingIntentPresenter::getReservations(platform::DispatchGroup group, LoadPass pass,
                                              rizirara::ShowStatusBlock status) {
    // Entered before the live check, because that answer may come later too; otherwise the page
    // could be built while it is still open. Each outcome then has to leave once: directly when
    // not live, through the request's answers when live.
    group.enter();
    auto presenter = self();
    LumoraUtils::shared().isLumoraLive([presenter, group, pass, status](bool live) mutable {
        if (!live) {
            group.leave();
            return;
        }
        const auto leave = [group]() mutable { group.leave(); };
        rizirara::QuorvelInteractor().getLumoraReservations(
            presenter->answerFor<std::shared_ptr<rizirara::LumoraReservationsEntity>>(
                pass,
                [presenter](auto entity) {
                    if (entity) presenter->reservationsEntity = entity;
                },
                leave),
            presenter->answerFor<std::shared_ptr<ErrorEntity>>(
                pass, [presenter](auto error) { presenter->errorEntity = error; }, leave),
            std::move(status));
    });
}

// Goes through the outcomes in order: a stored error closes the page; no device type, a type that
// allows no upgrade, or no line of that type leads to adding a line; otherwise the choice is
// shown. A pass that has been overtaken does nothing, so it cannot navigate on behalf of an old
// appearance.
void ShoppingIntentPresenter::pageLoaded(LoadPass pass) {
    if (!isCurrentLoadPass(pass)) return;
    if (errorEntity) {
        failLoad(pass, errorEntity, true);
        return;
    }
    const auto key = Shopping::shared()->deviceType();
    if (!key) {
        addALine(true);
        return;
    }
    const auto entry = shopContentEntity ? shopContentEntity->getDevice(*key) : std::nullopt;
    if (!entry || !entry->allowUpgrade) {
        addALine(true);
        return;
    }
    const auto shopped = getDeviceType();
    // Counts the lines whose device type matches the one being shopped for, whatever their
    // eligibility. With two phone lines and one tablet line, shopping for a tablet gives 1 and
    // shows the page; shopping for a watch gives 0 and goes to adding a line.
    std::size_t lines = 0;
    if (upgradeEligibilityInfoEntity) {
        for (const auto& line : upgradeEligibilityInfoEntity->subscriberUpgradeInfo) {
            if (line.subscriptionInfo.deviceType == shopped) ++lines;
        }
    }
    if (lines == 0) {
        addALine(true);
        return;
    }
    if (!upgradeEligibilityInfoEntity || !cartContentEntity) return;
    loadSucceeded(pass);
    // Sent only when the page is really laid out, not when the shopper is passed on to adding a
    // line.
    pageDisplayedAnalytics();
    ShoppingIntentViewManager(self(), cartContentEntity->components.componentProperties)
        .build(*upgradeEligibilityInfoEntity);
}

// Translates the shop content's filter key into the device type that the lines carry, so that
// pageLoaded can compare the two. Hotspots and other devices fall together as others. Without a
// device type or a matching entry the answer is smartPhones.
ShoppingIntentPresenter::DeviceType ShoppingIntentPresenter::getDeviceType() const {
    const auto key = Shopping::shared()->deviceType();
    const auto entry = key && shopContentEntity ? shopContentEntity->getDevice(*key) : std::nullopt;
    if (!entry) return DeviceType::smartPhones;
    switch (entry->deviceTypeFilterKey) {
    case DeviceKey::phones: return DeviceType::smartPhones;
    case DeviceKey::tablets: return DeviceType::tablets;
    case DeviceKey::watch: return DeviceType::wearable;
    case DeviceKey::hotspots:
    case DeviceKey::other: return DeviceType::others;
    }
    // Reached only by a value outside the named keys; it gives the same default as a missing
    // entry.
    return DeviceType::smartPhones;
}

// Sorts a tap in steps: the add-a-line row first, then a line looked up by its id, then the
// failure code of that line, then its device type. The order matters, since startUpgrade at the
// end relies on the refusals above it having returned already.
void ShoppingIntentPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto screen = viewController();
    if (!screen || !item) return;
    if (item->id == VeltroIdentifiers::ActionItemIdentifiers::Shop::ADD_A_LINE) {
        addALine(false);
        return;
    }
    const auto* line = actedOnLine(item->id);
    if (!line) return;
    // Copies the texts, so they do not depend on the entity staying in place while a message is
    // shown.
    const auto content = cartContentEntity ? std::optional(cartContentEntity->components.componentProperties)
                                           : std::nullopt;
    if (const auto& code = line->upgradeEligiblityInfo.eligibilityDeterminationFailureCode) {
        switch (*code) {
        case FailureCode::SUBSCRIBER_HAS_BOTH_LEASE_LOAN_OPEN:
        case FailureCode::SUBSCRIBER_HAS_MULTIPLE_OPEN_LEASES:
            if (content) {
                showMessageAlert(content->unableToUpgradeDescription, false);
            } else {
                handleError(refusal(kNotEligibleMessage), screen, false);
            }
            return;
        case FailureCode::SUBSCRIBER_IN_CART: {
            std::weak_ptr<ShoppingIntentViewController> weakScreen = screen;
            // The screen is looked up again inside the guarded block through a weak pointer, as it
            // may have closed by then. The cart takes the place of this screen in the navigation
            // stack, and done is called whether or not that happened.
            runGuardedTap(kSelectTap, [weakScreen](std::function<void()> done) {
                auto cart = salesScreen(SalesControllerManager::startCartFlow(), "CartSummaryViewController");
                if (auto shown = weakScreen.lock(); shown && cart) {
                    Utils::popCurrentAndPushNewViewController(cart, shown, false);
                }
                done();
            });
            return;
        }
        // actedOnLine has already turned these two codes away, so a tap does not get this far with
        // them; the cases keep the switch complete.
        case FailureCode::PENDING_UPGRADE_TRANSACTION:
        case FailureCode::EAI_ERROR: return;
        }
    }
    // Devices of this group, hotspots among them, are not upgraded in the app: the shopper gets a
    // message pointing to the web, even if the line has no failure code.
    if (line->subscriptionInfo.deviceType == DeviceType::others) {
        if (content) {
            showMessageAlert(content->upgradeOnWebMessage, false);
        } else {
            handleError(refusal("Upgrade on " + std::string(DeepLinkURLs::kWebSiteHost)), screen, false);
        }
        return;
    }
    startUpgrade(*line);
}

// Uses the same lookup as selectedItem, so a row said to answer is one whose tap gets past that
// lookup. A change to which lines can be acted on belongs in actedOnLine, where both see it.
bool ShoppingIntentPresenter::answers(const veltroui::ListRowItem& item) const {
    return item.id == VeltroIdentifiers::ActionItemIdentifiers::Shop::ADD_A_LINE || actedOnLine(item.id) != nullptr;
}

// Finds the first line with the given subscriber id, leaving out lines with a pending upgrade or
// an EAI error. The pointer leads into upgradeEligibilityInfoEntity and is valid only while that
// entity is held, so use it at once and do not keep it across a load.
const rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo* ShoppingIntentPresenter::actedOnLine(
    const std::string& id) const {
    if (!upgradeEligibilityInfoEntity) return nullptr;
    const auto& lines = upgradeEligibilityInfoEntity->subscriberUpgradeInfo;
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&id](const auto& entry) { return entry.subscriptionInfo.subscriberId == id; });
    if (line == lines.end()) return nullptr;
    if (const auto& code = line->upgradeEligiblityInfo.eligibilityDeterminationFailureCode) {
        if (*code == FailureCode::PENDING_UPGRADE_TRANSACTION || *code == FailureCode::EAI_ERROR) return nullptr;
    }
    return &*line;
}

void ShoppingIntentPresenter::startUpgrade(const rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo& line) {
    const auto& subscription = line.subscriptionInfo;
    // Done before either path below, so the chosen line is already the current one when the next
    // screen opens. The trade-in page, for one, loads its device from the current subscriber.
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo(subscription.subscriberId, subscription.ptn,
                                                                   subscription.itemId);
    if (inQuorvelCampaign()) {
        goToQuorvel(Shopping::Flow::upgrade, subscription.subscriberId);
        return;
    }
    std::weak_ptr<ShoppingIntentPresenter> weak = self();
    // Captures the presenter weakly and nothing of the line, whose storage could be replaced by a
    // new load.
    runGuardedTap(kSelectTap, [weak](std::function<void()> done) {
        auto presenter = weak.lock();
        auto screen = presenter ? presenter->viewController() : nullptr;
        if (!screen) return done();
        if (auto wall = salesScreen(SalesControllerManager::startShopFlow(), "PhoneWallViewController")) {
            // Started only once the wall screen has been found, and before it is pushed: a failed
            // lookup leaves the session as it was, and the wall opens on a session already in the
            // upgrade flow.
            Shopping::startShopping(Shopping::Flow::upgrade);
            if (auto stack = screen->navigationController()) stack->pushViewController(wall, true);
        }
        done();
    });
}

// With popOnCompletion set, as pageLoaded calls it, this screen has nothing to offer and is
// replaced by the next one. Without it, as after a tap, the screen stays in the stack so the
// shopper can come back to the choice.
void ShoppingIntentPresenter::addALine(bool popOnCompletion) {
    auto screen = viewController();
    if (!screen) return;
    // An eligibility that was never loaded counts as not allowed.
    const bool allowed = addLineEligibilityInfoEntity && addLineEligibilityInfoEntity->addLineEligibility.isEligible;
    if (!allowed) {
        showMessageAlert(cartContentEntity ? cartContentEntity->components.componentProperties.shopIntentAALNotAllowed
                                           : std::string(),
                         popOnCompletion);
        return;
    }
    if (inQuorvelCampaign()) {
        // On a tap this screen is only a test that the storyboard is available; goToQuorvel does
        // the navigation. If it is not available, control falls through to the ordinary phone wall
        // below, with no session started yet.
        if (auto reserve = salesScreen(SalesControllerManager::getReserveDeviceWallStoryboard(), "ReserveDeviceWallViewController")) {
            if (popOnCompletion) {
                Shopping::startShopping(Shopping::Flow::grossAdd);
                Utils::popCurrentAndPushNewViewController(reserve, screen, false);
            } else {
                goToQuorvel(Shopping::Flow::grossAdd, std::nullopt);
            }
            return;
        }
    }
    auto wall = salesScreen(SalesControllerManager::startShopFlow(), "PhoneWallViewController");
    if (!wall) return;
    Shopping::startShopping(Shopping::Flow::grossAdd);
    if (popOnCompletion) {
        Utils::popCurrentAndPushNewViewController(wall, screen, false);
    } else if (auto stack = screen->navigationController()) {
        stack->pushViewController(wall, true);
    }
}

// Starts the session before writing the reservation, so the reservation lands in the session that
// has just been started. A new line passes no subscriber and skips the lookup; a line without a
// reservation goes on with none set here.
void ShoppingIntentPresenter::goToQuorvel(rizirara::ShoppingEntity::Flow flow,
                                          const std::optional<std::string>& subscriberID) {
    Shopping::startShopping(flow);
    if (subscriberID) {
        if (auto reservation = subscriberHasReservation(subscriberID)) {
            Shopping::shared()->quorvel = Shopping::Quorvel(reservation->itemID, reservation->uniqueID);
        }
    }
    next(SalesFlowNavigation::quorvelShoppingIntent);
}

// Returns a copy of the first reservation for the subscriber, so the result stays valid if the
// reservations are loaded again. Empty when none match or none were loaded, for instance because
// the live check said no.
std::optional<ShoppingIntentPresenter::Reservation> ShoppingIntentPresenter::subscriberHasReservation(
    const std::optional<std::string>& subscriberID) const {
    if (!reservationsEntity) return std::nullopt;
    for (const auto& reservation : reservationsEntity->reservations) {
        if (reservation.subscriberID == subscriberID) return reservation;
    }
    return std::nullopt;
}

void ShoppingIntentPresenter::cancelButtonClicked() {
    // Only closes the screen; the shopping session is left as it is.
    if (auto screen = viewController()) screen->popVC(true);
}

// Files load errors under the choose-flow page name in every campaign, whereas
// pageDisplayedAnalytics changes the page name with the campaign.
void ShoppingIntentPresenter::reportLoadError(const std::shared_ptr<ErrorEntity>& error) {
    reportErrorAnalytics(std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_CHOOSE_FLOW), error);
}

void ShoppingIntentPresenter::pageDisplayedAnalytics() {
    // Read once, so the flow type and the page name in the same event cannot disagree.
    const bool quorvel = inQuorvelCampaign();
    AnalyticsDictionary data;
    data[std::string(AnalyticsConstants::KeyDefinitions::KEY_SHOP_FLOW_TYPE)] =
        std::string(quorvel ? AnalyticsConstants::LumoraConstants::QUORVEL
                            : AnalyticsConstants::KeyValues::VALUE_UNAVAILABLE);
    upperFunnelPageDisplayedAnalytics(data, std::string(quorvel ? AnalyticsConstants::LumoraConstants::PAGE_NAME_CHOOSE_INTENT
                                                                : AnalyticsConstants::SalesConstants::PAGE_NAME_CHOOSE_FLOW));
}

} // namespace veltro
