/*
 * Loads what the current-device page needs, keeps the user's choice of what happens to the old
 * device, and moves the upgrade on. A load pass starts five requests in one dispatch group; when
 * the last has answered, passEnded either fails the load or settles the choice and has the page
 * built. Taps on the cards change selectedId_, which switches Continue on or off. Continue writes
 * the chosen return mode to the shared shopping entity and then goes to the next step, after a
 * confirmation alert for some options. Closures hold the presenter weakly and answers carry their
 * pass, so those of an older load can be told apart.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDevicePresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenButtons.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CurrentDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/ContractTerminationInfoEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/SalesInfoInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <any>

namespace veltro {

namespace {

using ErrorPtr = std::shared_ptr<ErrorEntity>;
using Option = rizirara::ContractTerminationInfoEntity::ContractTerminationOptions;

constexpr const char* kCurrentDeviceContinueTap = "CurrentDevice.Continue";

// Gives a reference into the entity, not a copy, so it is valid only while that entity lives.
const std::vector<Option>& terminationOptions(const rizirara::ContractTerminationInfoEntity& info) {
    return info.contractSubscriptionTerminationInfo.contractTerminationInfo.contractTerminationOptions;
}

// The one text form of an option: selectedId_, the lookup in offeredOption and the analytics all
// use it, so the codes compare equal.
std::string optionCode(const Option& option) { return std::string(rawValue(option.contractTerminationOption)); }

// The first offered option of that code.
const Option* offeredOption(const std::shared_ptr<rizirara::ContractTerminationInfoEntity>& info,
                        const std::optional<std::string>& code) {
    // Null stands for no information, no choice, or a choice that is not offered, so callers need
    // one check. The pointer leads into the entity's own list: use it at once and do not keep it
    // across a load, because reset() lets the entity go.
    if (!info || !code) return nullptr;
    for (const auto& option : terminationOptions(*info)) {
        if (optionCode(option) == *code) return &option;
    }
    return nullptr;
}

// Gives callers an error that is never null, so a failure that came without details can still be
// shown and reported.
ErrorPtr orInternalError(ErrorPtr error) {
    return error ? std::move(error) : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
}

} // namespace

// The cast is unchecked and relies on the base's weak pointer referring to this very object. The
// methods below make a weak pointer from the result, so a pending request does not keep a closed
// page's presenter alive.
std::shared_ptr<CurrentDevicePresenter> CurrentDevicePresenter::self() {
    return std::static_pointer_cast<CurrentDevicePresenter>(appBaseWeak().lock());
}

// Null when there is no screen or it is of another class, so each use checks it first.
std::shared_ptr<CurrentDeviceViewController> CurrentDevicePresenter::viewController() const {
    return std::dynamic_pointer_cast<CurrentDeviceViewController>(viewControllerObject());
}

bool CurrentDevicePresenter::isKindOf(std::string_view className) const {
    return className == "CurrentDevicePresenter" || SalesBasePresenter::isKindOf(className);
}

// The flag does not change what is loaded. It travels through the pass to passEnded, where it only
// suppresses the page-displayed analytics.
void CurrentDevicePresenter::presentScene(bool calledFromSelectedItem) { callCurrentDeviceApi(calledFromSelectedItem); }

// Clears the errors along with the data, because passEnded would otherwise show one left from an
// earlier load. selectedId_ is left alone on purpose of the reload: settleSelection later compares
// it with the new options and keeps it if it is still offered.
void CurrentDevicePresenter::reset() {
    subscriberError_.reset();
    contractTerminationInfoError_.reset();
    aemContentError_.reset();
    userEntity_.reset();
    contractTerminationInfoEntity_.reset();
    subscriberEntity_.reset();
    contractEntity_.reset();
    aemContentEntity_.reset();
    deviceDetailsContentEntity_.clear();
}

// --- Load pass ---------------------------------------------------------------------

void CurrentDevicePresenter::callCurrentDeviceApi(bool isSelectedItem) {
    // The new pass begins before the old data is cleared, so an answer that belongs to the
    // previous pass no longer counts as current and cannot fill the emptied fields.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    reset();
    const auto status = SideScreenButtons::loadingBlock(appBaseWeak());
    // Each of these calls enters the group before it sends its request, and all of them run before
    // notify is set up. The group therefore cannot look empty while a request has yet to start,
    // even if one answers immediately.
    getPrimaryUser(group, pass, status);
    getSubscriber(group, pass, status);
    getContractTerminationInfo(group, pass, status);
    getContractInfo(group, pass, status);
    getAEMContent(group, pass, status);
    std::weak_ptr<CurrentDevicePresenter> weak = self();
    // Runs once the group is empty, on the main queue because building the page touches views.
    group.notify(platform::DispatchQueue::main(), [weak, pass, isSelectedItem] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The rest waits until the loading indicator is gone. A newer load may have begun by then,
        // so the presenter and the pass are checked once more, and an outdated pass ends here
        // without touching the page.
        presenter->indicateNotLoading([weak, pass, isSelectedItem] {
            auto shown = weak.lock();
            if (shown && shown->isCurrentLoadPass(pass)) shown->passEnded(pass, isSelectedItem);
        });
    });
}

// The user is optional for the page: a failure is neither kept nor reported, and passEnded does
// not ask for the entity. The failure handler still gets leave, since a missing leave would keep
// the group from ever finishing.
void CurrentDevicePresenter::getPrimaryUser(platform::DispatchGroup group, LoadPass pass,
                                            rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<CurrentDevicePresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::UsersInteractor().getPrimaryUser(
        answerFor<std::shared_ptr<rizirara::UserEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::UserEntity> user) {
                if (auto presenter = weak.lock()) presenter->userEntity_ = std::move(user);
            },
            leave),
        answerFor<ErrorPtr>(pass, [](ErrorPtr) {}, leave), std::move(showStatusBlock));
}

// The line's answer hands its place in the group on to its device's content.
void CurrentDevicePresenter::getSubscriber(platform::DispatchGroup group, LoadPass pass,
                                           rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<CurrentDevicePresenter> weak = self();
    // Written out instead of using answerInto because a good answer must not leave the group yet.
    // The outdated and the empty answer leave here; a subscriber passes the duty to
    // getDeviceDetailsContent, so every path leaves exactly once.
    rizirara::SubscribersInteractorImpl().getCurrentSubscriber(
        [weak, group, pass, showStatusBlock](std::shared_ptr<rizirara::SubscriberEntity> subscriber) mutable {
            auto presenter = weak.lock();
            if (!presenter || !presenter->isCurrentLoadPass(pass)) return group.leave();
            if (!subscriber) {
                presenter->subscriberError_ = orInternalError(nullptr);
                return group.leave();
            }
            presenter->subscriberEntity_ = subscriber;
            presenter->getDeviceDetailsContent(subscriber->itemID, group, pass, showStatusBlock);
        },
        failureOf(pass, &CurrentDevicePresenter::subscriberError_, [group]() mutable { group.leave(); }),
        showStatusBlock);
}

// Does not enter the group, because it takes over the place getSubscriber entered; an enter here
// would have no matching leave. The content is stored under the subscriber's item ID, and an empty
// answer stores nothing. Its failure is reported but has no slot, so the page can be built without
// this content.
void CurrentDevicePresenter::getDeviceDetailsContent(const std::string& ensembleId, platform::DispatchGroup group,
                                                     LoadPass pass, rizirara::ShowStatusBlock showStatusBlock) {
    std::weak_ptr<CurrentDevicePresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getDevicesContent(
        {}, {ensembleId},
        answerFor<std::shared_ptr<rizirara::DevicesContentEntity>>(
            pass,
            [weak, ensembleId](std::shared_ptr<rizirara::DevicesContentEntity> content) {
                auto presenter = weak.lock();
                if (presenter && content) presenter->deviceDetailsContentEntity_[ensembleId] = std::move(content);
            },
            leave),
        failureOf(pass, nullptr, leave),
        std::move(showStatusBlock));
}

// The failure of one load: kept in `slot` (when the load has one) and reported.
std::function<void(ErrorPtr)> CurrentDevicePresenter::failureOf(LoadPass pass, ErrorPtr CurrentDevicePresenter::*slot,
                                                                std::function<void()> leave) {
    // The slot is a pointer to one of the presenter's error fields, which lets the requests share
    // this handler. With a null slot the error is only reported and cannot fail the page. The
    // error is replaced by an internal one first if it is null, so the slot and the analytics get
    // the same object.
    std::weak_ptr<CurrentDevicePresenter> weak = self();
    return answerFor<ErrorPtr>(
        pass,
        [weak, slot](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            error = orInternalError(std::move(error));
            if (slot) (*presenter).*slot = error;
            presenter->reportErrorAnalytics(error);
        },
        std::move(leave));
}

// The answer of one load, kept in `field`; no answer at all counts as the load's failure.
template <typename Entity>
std::function<void(std::shared_ptr<Entity>)> CurrentDevicePresenter::answerInto(
    LoadPass pass, std::shared_ptr<Entity> CurrentDevicePresenter::*field, ErrorPtr CurrentDevicePresenter::*slot,
    std::function<void()> leave) {
    // Works like failureOf, with a second member pointer for the field that receives the entity.
    // An empty answer fills the slot with an internal error but, unlike a failed request, is not
    // reported to analytics. With a null slot it leaves no trace beyond the field staying null.
    std::weak_ptr<CurrentDevicePresenter> weak = self();
    return answerFor<std::shared_ptr<Entity>>(
        pass,
        [weak, field, slot](std::shared_ptr<Entity> entity) {
            auto presenter = weak.lock();
            if (!presenter) return;
            if (entity) {
                (*presenter).*field = std::move(entity);
            } else if (slot) {
                (*presenter).*slot = orInternalError(nullptr);
            }
        },
        std::move(leave));
}

// The page cannot be built without this answer. A failed request and an empty answer both end in
// contractTerminationInfoError_, where passEnded finds the reason.
void CurrentDevicePresenter::getContractTerminationInfo(platform::DispatchGroup group, LoadPass pass,
                                                        rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesInfoInteractorImpl().getContractTerminationInfo(
        answerInto(pass, &CurrentDevicePresenter::contractTerminationInfoEntity_,
                   &CurrentDevicePresenter::contractTerminationInfoError_, leave),
        failureOf(pass, &CurrentDevicePresenter::contractTerminationInfoError_, leave), std::move(showStatusBlock));
}

// The contract is optional: both handlers get a null slot, so its absence never fails the page and
// the view builder may be given a null contract.
void CurrentDevicePresenter::getContractInfo(platform::DispatchGroup group, LoadPass pass,
                                             rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SubscriptionContractInteractor().getSubscriptionContract(
        std::nullopt, answerInto(pass, &CurrentDevicePresenter::contractEntity_, nullptr, leave),
        failureOf(pass, nullptr, leave), std::move(showStatusBlock));
}

void CurrentDevicePresenter::getAEMContent(platform::DispatchGroup group, LoadPass pass,
                                           rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getCurrentDeviceContent(
        answerInto(pass, &CurrentDevicePresenter::aemContentEntity_, &CurrentDevicePresenter::aemContentError_, leave),
        failureOf(pass, &CurrentDevicePresenter::aemContentError_, leave), std::move(showStatusBlock));
}

// Only the subscriber, the termination information and the page content are required. If several
// are missing, one error is shown, in that order: with errors for both the subscriber and the
// content, the subscriber's wins. If none was recorded, an internal error takes its place. The
// entities are checked, not the errors, so a failed optional request does not stop the page.
void CurrentDevicePresenter::passEnded(LoadPass pass, bool isSelectedItem) {
    if (!subscriberEntity_ || !contractTerminationInfoEntity_ || !aemContentEntity_) {
        ErrorPtr error = subscriberError_ ? subscriberError_
                         : contractTerminationInfoError_ ? contractTerminationInfoError_
                                                         : aemContentError_;
        failLoad(pass, orInternalError(error), true);
        return;
    }
    // The choice is settled before the page is built from the new options, so a code they no
    // longer contain is gone by then. It also needs the termination information, which the check
    // above guarantees.
    settleSelection();
    CurrentDeviceViewBuilder(self(), subscriberEntity_, contractTerminationInfoEntity_, aemContentEntity_)
        .build(contractEntity_);
    loadSucceeded(pass);
    if (!isSelectedItem) reportCurrentDeviceOptions();
}

// A lone option is the choice, without waiting for a tap on it: with one
// card there is nothing to choose between, and Continue should not stay off
// until the only card is tapped. A kept choice the new options lack is none,
// so Continue waits for a choice the page shows instead of moving on to the
// cart without a return mode for the device.
void CurrentDevicePresenter::settleSelection() {
    // With one option its code replaces whatever was chosen before. With several, a kept code
    // stays only if it is among them: if B was chosen and the new list is A and C, the choice is
    // cleared. With an empty list any kept choice is cleared too.
    const auto& options = terminationOptions(*contractTerminationInfoEntity_);
    if (options.size() == 1) {
        selectedId_ = optionCode(options.front());
    } else if (selectedId_ && !offeredOption(contractTerminationInfoEntity_, selectedId_)) {
        selectedId_.reset();
    }
}

// --- Taps --------------------------------------------------------------------------

void CurrentDevicePresenter::selected(const std::shared_ptr<platform::View>& view) {
    if (!view) return;
    // The pointer form of any_cast gives null instead of throwing when the type differs. The match
    // is exact: the card's binding data has to be a std::string, and a string literal or
    // string_view stored there would be ignored. A view without such a code leaves the present
    // choice as it was.
    const auto* code = std::any_cast<std::string>(&view->bindingData());
    if (!code) return;
    selectedId_ = *code;
    manageRightButton();
}

// Has to run after a tap changes selectedId_, since the button does not follow the field by
// itself. Without a button there is nothing to update.
void CurrentDevicePresenter::manageRightButton() {
    auto button = continueButton();
    if (!button) return;
    // The enabled state and the reason come from the same field and are set together, so an
    // enabled button never keeps the text of a disabled one.
    button->setEnabled(selectedId_.has_value());
    // Off, Continue says what it waits for.
    button->setDisabledReason(selectedId_ ? std::string() : getLocalizedString("Sales.CurrentDevice.Continue.NeedsOption"));
}

void CurrentDevicePresenter::optionDetailLinkTapped(platform::Button& sender) {
    // The link carries its message as a std::string in its binding data; anything else there makes
    // the tap do nothing.
    if (const auto* text = std::any_cast<std::string>(&sender.bindingData())) showMessageAlert(*text, false);
}

// One tap, one step: the tap guard holds while the step is asked for, and the
// flow's own guard holds the step until the package was added.
void CurrentDevicePresenter::continueButtonClicked() {
    std::weak_ptr<CurrentDevicePresenter> weak = self();
    runGuardedTap(
        kCurrentDeviceContinueTap,
        [weak](std::function<void()> done) {
            // The return mode is stored first, and the prompt follows only if that succeeded.
            // done() runs on every path, also when the presenter is gone or no valid option is
            // chosen, so the tap guard is released. When the alert is shown, done() runs right
            // after it is presented and does not wait for the answer.
            auto presenter = weak.lock();
            if (presenter && presenter->populateUpgradeCartEntity()) presenter->upgradeOptionReturnPrompt();
            done();
        },
        continueButton());
}

bool CurrentDevicePresenter::populateUpgradeCartEntity() {
    // Looks the choice up again instead of relying on the button's state. During a reload the
    // termination information is empty, so a tap then finds no option, returns false and leaves
    // the shopping entity unchanged.
    const Option* chosen = offeredOption(contractTerminationInfoEntity_, selectedId_);
    if (!chosen) return false;
    rizirara::ShoppingEntity::shared()->deviceReturnMode = chosen->contractTerminationOption;
    return true;
}

// An option whose contractCancelledPPOIB is false moves on at once. Otherwise the user must
// confirm in an alert, worded by the loaded page content: the positive answer takes the same next
// step, the negative one leaves the flow for the navigation stack's first screen.
void CurrentDevicePresenter::upgradeOptionReturnPrompt() {
    auto screen = viewController();
    const Option* chosen = offeredOption(contractTerminationInfoEntity_, selectedId_);
    if (!screen || !aemContentEntity_ || !chosen) return;
    if (!chosen->contractCancelledPPOIB) {
        next(SalesFlowNavigation::currentDevice);
        return;
    }
    returnCurrentDeviceAnalytics();
    const auto& texts = aemContentEntity_->components.componentProperties;
    auto alert = veltroui::BaseAlertController::make(texts.ppoibCancelDialogtext, texts.ppoibCancelDialogMessageText,
                                                     platform::AlertController::Style::alert);
    std::weak_ptr<CurrentDevicePresenter> weak = self();
    // The alert may outlive the presenter, so its actions hold it weakly. The screen is fetched
    // again when the button is tapped, because it may have gone since the alert was made.
    alert->addAction(platform::AlertAction::make(
        texts.ppoibNegativeText, platform::AlertAction::Style::cancel, [weak](platform::AlertAction&) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->returnCurrentDeviceNoClickedAnalytics();
            auto shown = presenter->viewController();
            auto navigation = shown ? shown->navigationController() : nullptr;
            if (navigation) navigation->popToRootViewController(true);
        }));
    alert->addAction(platform::AlertAction::make(
        texts.ppoibPositiveText, platform::AlertAction::Style::standard, [weak](platform::AlertAction&) {
            if (auto presenter = weak.lock()) presenter->next(SalesFlowNavigation::currentDevice);
        }));
    screen->present(alert, true);
}

// --- Analytics ---------------------------------------------------------------------

std::string CurrentDevicePresenter::pageName() const {
    // Puts the shop flow into the page name's template, or an empty text if there is none. Page,
    // error and action reports share this name.
    return StringFormatting::format(std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_CURRENT_DEVICE_OPTIONS),
                                    {getShopFlow().value_or("")});
}

void CurrentDevicePresenter::reportCurrentDeviceOptions() {
    // Without a shop flow nothing is sent. The entity checks matter because the subscriber's model
    // and the option list are read below.
    if (!getShopFlow() || !subscriberEntity_ || !contractTerminationInfoEntity_) return;
    std::vector<std::string> codes;
    // Reports the codes of all offered options in their listed order, not just the selected one,
    // so settleSelection has no effect on this value.
    for (const auto& option : terminationOptions(*contractTerminationInfoEntity_)) codes.push_back(optionCode(option));
    const AnalyticsDictionary data{
        {std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_DEVICE_DISPOSITION), Utils::createPipeString(codes)}};
    upperFunnelPageDisplayedAnalytics(data, pageName() + " " + subscriberEntity_->model);
}

void CurrentDevicePresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    // The qualified name calls the base's version that takes a page name; this one only supplies
    // it.
    SalesPresenter::reportErrorAnalytics(pageName(), errorEntity);
}

// Sent when the confirmation alert is about to be shown, so options that move on directly do not
// produce this page report.
void CurrentDevicePresenter::returnCurrentDeviceAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    const AnalyticsDictionary data{
        {std::string(Keys::KEY_APP_APP_ORDER_TYPE), std::string(AnalyticsConstants::SalesConstants::ORDER_TYPE_UPGRADE)},
        {std::string(Keys::KEY_APP_SITE_SUBSUBSECTION),
         std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_DEVICE)}};
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
              pageName(), data);
}

void CurrentDevicePresenter::returnCurrentDeviceNoClickedAnalytics() {
    // Sent only for the alert's negative answer, before the screens are popped.
    trackAction(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
                std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_ACCOUNT_LIST_SWIPED),
                pageName());
}

} // namespace veltro
