/*
 * Lays out a reservation's confirmation once two parallel loads have ended, schedules its reminder
 * and handles the page's taps. presentScene() takes the item id from the screen and starts
 * callAPI(), which clears the old results and starts both loads in one dispatch group. Their
 * answers fill the content and error members, which passEnded() reads when the group is empty.
 * Callbacks hold the presenter weakly, so a late answer does not keep a closed page's presenter
 * alive. The button taps run through guarded(), while the picker reports its choice to
 * newDeviceSelected().
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddDeviceViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/Quorvel/QuorvelReminder.hpp"
#include "CorvanaApp/Carrier/Presentation/Notification/VeltroLocalNotification.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/QuorvelFAQPage.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenButtons.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <charconv>
#include <cmath>

namespace veltro {

namespace {

using ConfirmationErrorPtr = std::shared_ptr<ErrorEntity>;
using ConfirmationAnalytics = AnalyticsConstants;

// Each tap hands its own one of these names to runGuardedTap().
constexpr const char* kConfirmationOkTap = "QuorvelConfirmation.OK";
constexpr const char* kConfirmationReserveAnotherTap = "QuorvelConfirmation.ReserveAnother";
constexpr const char* kConfirmationManageTap = "QuorvelConfirmation.Manage";
constexpr const char* kConfirmationFAQTap = "QuorvelConfirmation.FAQ";

ConfirmationErrorPtr confirmationError(std::optional<std::string> message = std::nullopt) {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL, std::nullopt, std::move(message), 999);
}

std::string confirmationPageName(std::string_view pattern, const std::string& value) {
    std::string text(pattern);
    // Only the first "%@" is filled, and a pattern without one comes back unchanged. For example
    // "a:%@:b" with "x" gives "a:x:b", and with an empty value "a::b".
    if (auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

} // namespace

std::shared_ptr<QuorvelConfirmationPresenter> QuorvelConfirmationPresenter::self() {
    // The cast is unchecked, so it relies on appBaseWeak() referring to this very presenter. The
    // result is null once that pointer has expired.
    return std::static_pointer_cast<QuorvelConfirmationPresenter>(appBaseWeak().lock());
}

std::shared_ptr<QuorvelConfirmationViewController> QuorvelConfirmationPresenter::viewController() const {
    // Null when the screen is gone or is of another class, so callers test the result before using
    // it.
    return std::dynamic_pointer_cast<QuorvelConfirmationViewController>(viewControllerObject());
}

bool QuorvelConfirmationPresenter::isKindOf(std::string_view className) const {
    return className == "QuorvelConfirmationPresenter" || SalesBasePresenter::isKindOf(className);
}

double QuorvelConfirmationPresenter::reminderDelay(const std::optional<std::string>& text) {
    const std::string value = text.value_or("");
    double seconds = 0;
    const auto* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, seconds);
    // The whole text must be one number: "90" gives 90 and "1.5" gives 1.5, while "90s" stops
    // early and " 90" fails on its leading space. "inf" does parse, which is why isfinite() is
    // needed. Zero, negative and out-of-range numbers also give the default.
    if (value.empty() || error != std::errc() || stop != end || !std::isfinite(seconds) || seconds <= 0) {
        return VeltroConstants::QV_NOTIFICATION_SCHEDULE_TIME;
    }
    return seconds;
}

// --- Load pass -------------------------------------------------------------------------

void QuorvelConfirmationPresenter::presentScene() {
    auto screen = viewController();
    const auto itemID = screen ? screen->reservedItemID() : std::nullopt;
    // Without an item id no load pass is started, and the error goes to handleError() instead of
    // the plain confirmation.
    if (!itemID) {
        handleError(confirmationError("No Reserved ItemID"), screen);
        return;
    }
    callAPI(*itemID);
}

void QuorvelConfirmationPresenter::reset() {
    // An error left from an earlier pass would make passEnded() log it again and skip
    // loadSucceeded() after good loads.
    errorEntity_.reset();
    aemContentEntity_.reset();
    deviceContentEntity_.reset();
}

void QuorvelConfirmationPresenter::callAPI(const std::string& itemID) {
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    reset();
    const auto status = SideScreenButtons::loadingBlock(appBaseWeak());
    getAEMContent(group, pass, status);
    getDeviceContent(itemID, group, pass, status);
    std::weak_ptr<QuorvelConfirmationPresenter> weak = self();
    // Set up after both loads have entered the group, because a group that nobody has entered
    // counts as finished and the page would be laid out before any answer.
    endPassWhenLoadsLeave(group, pass, [weak, pass] {
        if (auto presenter = weak.lock()) presenter->passEnded(pass);
    });
}

void QuorvelConfirmationPresenter::getAEMContent(platform::DispatchGroup group, LoadPass pass,
                                                 rizirara::ShowStatusBlock showStatusBlock) {
    aemContentEntity_.reset();
    // Entered before the request starts, so that an answer arriving at once cannot leave a group
    // it has not entered.
    group.enter();
    std::weak_ptr<QuorvelConfirmationPresenter> weak = self();
    // Success and failure share this one leave, which balances the single enter() whichever of
    // them answers. A missing leave would keep passEnded() from running.
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::LumoraContentInteractor().getAEMContent(
        answerFor<std::shared_ptr<rizirara::LumoraContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::LumoraContentEntity> content) {
                // A null content is stored as it is, and passEnded() then treats it like missing
                // page texts.
                if (auto presenter = weak.lock()) presenter->aemContentEntity_ = std::move(content);
            },
            leave),
        answerFor<ConfirmationErrorPtr>(
            pass,
            [weak](ConfirmationErrorPtr error) {
                if (auto presenter = weak.lock()) presenter->loadFailed(error);
            },
            leave),
        std::move(showStatusBlock));
}

void QuorvelConfirmationPresenter::getDeviceContent(const std::string& itemID, platform::DispatchGroup group,
                                                    LoadPass pass, rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<QuorvelConfirmationPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    // Only the reserved item is asked for; scheduleNotification() later looks up the same id in
    // the answer.
    rizirara::SalesContentInteractorImpl().getDevicesContent(
        {}, {itemID},
        answerFor<std::shared_ptr<rizirara::DevicesContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::DevicesContentEntity> content) {
                if (auto presenter = weak.lock()) presenter->deviceContentEntity_ = std::move(content);
            },
            leave),
        answerFor<ConfirmationErrorPtr>(
            pass,
            [weak](ConfirmationErrorPtr error) {
                if (auto presenter = weak.lock()) presenter->loadFailed(error);
            },
            leave),
        std::move(showStatusBlock));
}

void QuorvelConfirmationPresenter::loadFailed(const ConfirmationErrorPtr& error) {
    // A failure without an error object gets a general one, so that passEnded() can tell from
    // errorEntity_ that a load failed. When both loads fail, each is reported to analytics, but
    // the later error replaces the earlier and is the one logged.
    errorEntity_ = error ? error : confirmationError();
    reportErrorAnalytics(errorEntity_);
}

// The reservation stands whatever the loads answered: a failure is logged,
// never shown as an error that closes the page, and without the page texts
// the plain confirmation is laid out.
void QuorvelConfirmationPresenter::passEnded(LoadPass pass) {
    if (errorEntity_) logError(errorEntity_);
    std::optional<rizirara::LumoraContentEntity::Component::ComponentProperties> texts;
    if (aemContentEntity_) texts = aemContentEntity_->components.componentProperties;
    // Runs after failed loads too; `texts` is then empty if the page texts are what is missing.
    QuorvelConfirmationViewBuilder(self(), std::move(texts)).build();
    // Not tied to errorEntity_: the reminder needs the device content only, so it is still
    // scheduled when just the page texts failed.
    scheduleNotification();
    // The pass counts as succeeded only when neither load failed, although the page has been laid
    // out either way.
    if (!errorEntity_) loadSucceeded(pass);
}

// --- Reminder --------------------------------------------------------------------------

void QuorvelConfirmationPresenter::scheduleNotification() {
    auto screen = viewController();
    const auto itemID = screen ? screen->reservedItemID() : std::nullopt;
    if (!itemID || !deviceContentEntity_) return;
    const auto device = deviceContentEntity_->getDevice(*itemID);
    // The notice's texts are filled with the device's group name, so without a name there is no
    // reminder.
    if (!device || device->groupName.empty()) return;
    // The name and the item id are copied into the callback, which does not use the presenter. The
    // reminder is therefore scheduled even if the user has left the page before the content row
    // arrives.
    const std::string name = device->groupName;
    Utils::getAEMListRowItem(
        std::string(VeltroIdentifiers::QVIndentifiers::QV_RESERVE_NOTIFICATION),
        [name, item = *itemID](std::shared_ptr<veltroui::ListRowItem> row) {
            if (!row) {
                showDebugMessage("Invalid QV Notification Item");
                return;
            }
            // The item id goes along so that cancelling this reservation can find its reminder. A
            // row whose extra is "3600" asks for a delay of 3600 seconds, and one with "soon" for
            // the default. Missing texts become empty ones.
            QuorvelReminder::schedule(
                item, VeltroLocalNotification::make(
                          reminderDelay(row->extra), row->id,
                          StringConversions::aemFormat(row->title.value_or(""), {name}),
                          StringConversions::aemFormat(row->subTitle.value_or(""), {name}),
                          rizirara::ActionListItem::getAEMActionType(row->action), row->actionURI.value_or(""),
                          [](bool scheduled) {
                              showDebugMessage(scheduled ? "Scheduled successfully"
                                                         : "Error in scheduling Quorvel notification");
                          }));
        },
        [] { showDebugMessage("Error retrieving QV Notification Item"); });
}

// --- Taps ------------------------------------------------------------------------------

void QuorvelConfirmationPresenter::guarded(const char* action, std::function<void(QuorvelConfirmationPresenter&)> work) {
    std::weak_ptr<QuorvelConfirmationPresenter> weak = self();
    runGuardedTap(action, [weak, work = std::move(work)](std::function<void()> done) {
        if (auto presenter = weak.lock()) work(*presenter);
        // Called even when the presenter is gone or `work` returned early, so that the guard
        // learns of the tap's end on each of these paths.
        done();
    });
}

void QuorvelConfirmationPresenter::okClicked() {
    guarded(kConfirmationOkTap, [](QuorvelConfirmationPresenter& presenter) {
        if (auto screen = presenter.viewController()) screen->popToRootViewController(true);
    });
}

void QuorvelConfirmationPresenter::reserveAnotherClicked() {
    guarded(kConfirmationReserveAnotherTap, [](QuorvelConfirmationPresenter& presenter) {
        auto screen = presenter.viewController();
        if (!screen) return;
        auto picker =
            std::dynamic_pointer_cast<AddNewDeviceViewController>(Utils::presentActionSheet("AddNewDevice", screen));
        // The campaign is set only once the picker is there, so a picker that fails to open leaves
        // the shopping session as it was.
        if (!picker) return;
        rizirara::ShoppingEntity::setCampaign(rizirara::ShoppingEntity::Campaign::quorvel);
        // The picker's choice comes back through newDeviceSelected().
        picker->setDelegate(presenter.self());
    });
}

void QuorvelConfirmationPresenter::newDeviceSelected(const std::shared_ptr<const AddDeviceViewModel>& deviceModel) {
    if (!deviceModel) return;
    // Stored in the shared shopping session before the next page is pushed, so that the page can
    // find the type there from its start.
    rizirara::ShoppingEntity::shared()->setDeviceType(deviceModel->key);
    pushShoppingIntent();
}

void QuorvelConfirmationPresenter::pushShoppingIntent() {
    auto intent = Utils::getStoryboardInitialViewController(SalesControllerManager::getShoppingIntentStoryboard());
    // The storyboard's first screen is checked by class name before it replaces this page; on a
    // mismatch the confirmation simply stays.
    if (!intent || !Sales::isKindOf(*intent, "ShoppingIntentViewController")) return;
    auto current = std::dynamic_pointer_cast<SalesBaseViewController>(viewControllerObject());
    // This page is taken off the stack as the new one goes on, so going back does not return to
    // the confirmation.
    if (current) Utils::popCurrentAndPushNewViewController(intent, current, false);
}

void QuorvelConfirmationPresenter::manageReservation() {
    guarded(kConfirmationManageTap, [](QuorvelConfirmationPresenter& presenter) {
        auto manage = Utils::getStoryboardInitialViewController(SalesControllerManager::getManageReservationStoryboard());
        if (!manage || !Sales::isKindOf(*manage, "ManageReservationViewController")) return;
        auto current = std::dynamic_pointer_cast<SalesBaseViewController>(presenter.viewControllerObject());
        if (!current) return;
        // Set after the checks and before the push: a tap that cannot open the manage page leaves
        // the campaign alone, and the page opens with it already in place.
        rizirara::ShoppingEntity::setCampaign(rizirara::ShoppingEntity::Campaign::quorvel);
        Utils::popCurrentAndPushNewViewController(manage, current, false);
    });
}

void QuorvelConfirmationPresenter::FAQsClicked() {
    guarded(kConfirmationFAQTap, [](QuorvelConfirmationPresenter& presenter) {
        auto current = std::dynamic_pointer_cast<SalesBaseViewController>(presenter.viewControllerObject());
        // Hands over the same page name that error reports use, so both carry the screen's flow.
        QuorvelFAQPage::open(presenter, current, presenter.pageName());
    });
}

// --- Analytics -------------------------------------------------------------------------

std::string QuorvelConfirmationPresenter::pageName() const {
    auto screen = viewController();
    // Without a screen or a flow the placeholder is filled with an empty text, so the name never
    // shows a raw "%@" in its place.
    return confirmationPageName(ConfirmationAnalytics::LumoraConstants::PAGE_NAME_QV_CONFIRMATION,
                        screen && screen->flow() ? *screen->flow() : std::string());
}

void QuorvelConfirmationPresenter::reportErrorAnalytics(const ConfirmationErrorPtr& errorEntity) {
    // Reached from loadFailed(), once for each failed load; a missing item id goes to
    // handleError() directly.
    trackPage(std::string(ConfirmationAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE), pageName(), {},
              errorEntity);
}

} // namespace veltro
