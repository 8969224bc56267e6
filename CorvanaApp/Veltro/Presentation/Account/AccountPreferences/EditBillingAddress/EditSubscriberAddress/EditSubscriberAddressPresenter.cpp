/*
 * Drives the step that applies a new billing address to the account's lines. A presentation clears
 * the stored results, then starts two requests under one dispatch group and one load pass; once
 * both have answered, either the builder lays out the page or one failure is reported. Taps come
 * back from the builder's views, and Save reads the ticks from them, turns them into an update
 * type and sends one contact change, whose outcome saveAnswered handles. The callbacks set up here
 * hold the presenter weakly.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ProfileHubReturn.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressCheckboxView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressRows.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactInteractorImpl.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

namespace veltro {

namespace {
constexpr const char* kLinesPageSaveTap = "editSubscriberAddress.save";
constexpr const char* kLinesPagePartialSuccess = "ADDRESS_CHANGE_PARTIAL_SUCCESS";

std::string linesPageSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE);
}
} // namespace

EditSubscriberAddressPresenter::EditSubscriberAddressPresenter()
    : selectAll_(getLocalizedString("Change.Address.SelectAll")),
      unselectAll_(getLocalizedString("Change.Address.UnselectAll")) {}

// Null when there is no screen object or it is of another type, so newAddress() is called only
// after a test.
std::shared_ptr<EditSubscriberAddressViewController> EditSubscriberAddressPresenter::viewController() const {
    return std::dynamic_pointer_cast<EditSubscriberAddressViewController>(viewControllerObject());
}

std::shared_ptr<EditSubscriberAddressViewBuilder> EditSubscriberAddressPresenter::viewBuilder() {
    // The builder points back only weakly, so the presenter owns it and no cycle keeps the two
    // alive.
    if (!viewBuilder_) {
        viewBuilder_ = std::make_shared<EditSubscriberAddressViewBuilder>(
            std::static_pointer_cast<EditSubscriberAddressPresenter>(appBaseWeak().lock()));
    }
    return viewBuilder_;
}

// The lines go too, not only the address and the errors: the page is built
// only from what this pass loaded, never from an earlier pass's lines.
void EditSubscriberAddressPresenter::reset() {
    error_ = nullptr;
    addressError_ = nullptr;
    currentAddress_ = nullptr;
    subscriberList_.reset();
}

void EditSubscriberAddressPresenter::presentScene() {
    // Sent before the loads start, so the page view is counted even when one of them fails.
    changeSubscriberAddressAnalytics();
    callAPI();
}

void EditSubscriberAddressPresenter::callAPI() {
    // Has to come before the requests, or an answer already stored could be wiped and the page
    // judged incomplete.
    reset();
    const LoadPass pass = beginLoadPass();
    std::weak_ptr<EditSubscriberAddressPresenter> weak =
        std::static_pointer_cast<EditSubscriberAddressPresenter>(appBaseWeak().lock());
    rizirara::ShowStatusBlock status = [weak](std::function<void()> work) {
        if (auto self = weak.lock()) {
            self->indicateLoading({}, false, self->viewController(), std::move(work));
        } else if (work) {
            work();
        }
    };
    platform::DispatchGroup group;
    // Both calls enter the group before they return, so notify finds both loads counted and cannot
    // fire after the first answer alone.
    getSubscribers(group, pass, status);
    getCurrentAddress(group, pass, status);
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto self = weak.lock();
        // A pass that is no longer current ends here, without touching the loading screen or the
        // page.
        if (!self || !self->isCurrentLoadPass(pass)) return;
        self->indicateNotLoading([weak, pass] {
            if (auto shown = weak.lock()) shown->showPageOrError(pass);
        });
    });
}

void EditSubscriberAddressPresenter::getSubscribers(platform::DispatchGroup group, LoadPass pass,
                                                    rizirara::ShowStatusBlock showStatusBlock) {
    // Entered before the request goes out and left by either answer. An outcome that did not leave
    // the group would keep the notify block in callAPI from ever running.
    group.enter();
    std::weak_ptr<EditSubscriberAddressPresenter> weak =
        std::static_pointer_cast<EditSubscriberAddressPresenter>(appBaseWeak().lock());
    rizirara::SubscribersInteractorImpl().getSubscribers(
        answerFor<rizirara::SubscriberEntityList>(
            pass,
            [weak](rizirara::SubscriberEntityList lines) {
                // An empty list is still a result: showPageOrError asks whether the optional holds
                // a value, so an account without lines gets a page without rows.
                if (auto self = weak.lock()) self->subscriberList_ = std::move(lines);
            },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                // Kept for later, not shown. Should the failure bring a null error, the list stays
                // unset and showPageOrError still treats the load as failed.
                if (auto self = weak.lock()) self->error_ = std::move(error);
            },
            [group]() mutable { group.leave(); }),
        std::move(showStatusBlock));
}

void EditSubscriberAddressPresenter::getCurrentAddress(platform::DispatchGroup group, LoadPass pass,
                                                       rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<EditSubscriberAddressPresenter> weak =
        std::static_pointer_cast<EditSubscriberAddressPresenter>(appBaseWeak().lock());
    rizirara::BillingContactInteractorImpl().getBillingAddress(
        answerFor<std::shared_ptr<rizirara::BillingAddressEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::BillingAddressEntity> address) {
                if (auto self = weak.lock()) self->currentAddress_ = std::move(address);
            },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                // Held apart from the lines' error because showPageOrError hands only this one on
                // to failLoad.
                if (auto self = weak.lock()) self->addressError_ = std::move(error);
            },
            [group]() mutable { group.leave(); }),
        std::move(showStatusBlock));
}

void EditSubscriberAddressPresenter::showPageOrError(LoadPass pass) {
    auto screen = viewController();
    // With the lines failed and the address loaded, error_ is set and addressError_ is null, so
    // the page is not built and the internal error is reported.
    if (!error_ && !addressError_ && subscriberList_ && currentAddress_) {
        if (!screen) return;
        // A screen without a new contact, or a contact without an address, falls through to
        // failLoad: the page has no new address to show.
        if (auto contact = screen->newAddress(); contact && contact->address) {
            loadSucceeded(pass);
            viewBuilder()->build(*subscriberList_, currentAddress_, contact->address);
            return;
        }
    }
    // The address load's own error is the one shown; any other gap is an internal fault.
    // It is shown once both loads have answered, not as soon as the address
    // failed: the loading screen is gone by then, and the lines' answer cannot
    // put a second alert over the first.
    failLoad(pass, addressError_ ? addressError_ : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), true);
}

void EditSubscriberAddressPresenter::selectAllClick(platform::Button& sender) {
    // The rows change first and the refresh follows, so the bar is worked out from the ticks as
    // they now stand.
    SubscriberAddressRows::selectAll(sender, viewBuilder()->subscriberAddressViews(), selectAll_, unselectAll_);
    checkboxTouched();
}

void EditSubscriberAddressPresenter::checkboxTouched() {
    SubscriberAddressRows::refresh(viewBuilder()->subscriberAddressViews(), viewBuilder()->buttonBar(), selectAll_,
                                   unselectAll_, nullptr);
}

void EditSubscriberAddressPresenter::cancelButtonTapped() { ProfileHubReturn::popToFirstHub(viewController()); }

void EditSubscriberAddressPresenter::dismissView() { ProfileHubReturn::dismissToHub(viewController()); }

void EditSubscriberAddressPresenter::saveButtonTapped() {
    auto screen = viewController();
    auto contact = screen ? screen->newAddress() : nullptr;
    if (!contact || !contact->address) return;
    // A reference to the builder's own vector, which the next build clears, so it is used only
    // within this call; the deferred block captures the finished change instead.
    const auto& views = viewBuilder()->subscriberAddressViews();
    const auto ticked = SubscriberAddressRows::ticked(views);
    using Kind = rizirara::BillingAddressEntity::AddressUpdateType;
    Kind kind = Kind::applyToSpecifiedSubscribers;
    std::optional<std::vector<std::string>> ids;
    // With three rows, three ticks give applyToAllSubscribers and no ids, no ticks give
    // applyToBillingAddressOnly and no ids, and two ticks keep applyToSpecifiedSubscribers with
    // two ids. This test comes first, so zero rows (0 == 0) also count as all.
    if (ticked.size() == views.size()) {
        kind = Kind::applyToAllSubscribers;
    } else if (ticked.empty()) {
        kind = Kind::applyToBillingAddressOnly;
    } else {
        // Gives the optional a value before ids are added; for all or none it stays unset, which
        // is not the same as an empty list.
        ids.emplace();
        for (const auto& view : ticked) ids->push_back(view->subscriberID());
    }
    const auto& a = *contact->address;
    // A new entity, not a change to the contact's own address, which the builder also holds for
    // its card. A failed save leaves that address as it was, and the next tap works out kind and
    // ids afresh.
    auto address = std::make_shared<rizirara::BillingAddressEntity>(a.attention, a.address1, a.address2, a.city,
                                                                    a.urbanization, a.state, a.zip, a.zipFourCode,
                                                                    std::string("USA"), ids, kind);
    auto change = std::make_shared<rizirara::BillingContactEntity>(std::nullopt, std::nullopt, std::nullopt, address,
                                                                   contact->phoneNumber, true);
    std::weak_ptr<EditSubscriberAddressPresenter> weak =
        std::static_pointer_cast<EditSubscriberAddressPresenter>(appBaseWeak().lock());
    auto buttons = viewBuilder()->buttons();
    // The request is sent inside the tap guard, so that a second tap cannot
    // send the change twice.
    runGuardedTap(
        kLinesPageSaveTap,
        [weak, change](std::function<void()> done) {
            auto self = weak.lock();
            // done has to run here as well, or the guard would wait for the answer to a request
            // that was never sent.
            if (!self) return done();
            self->setAddress(change, RecoveryRequests::blockingStatus(weak, done), done);
        },
        buttons ? buttons->rightButton() : nullptr);
}

void EditSubscriberAddressPresenter::setAddress(const std::shared_ptr<rizirara::BillingContactEntity>& billingContactEntity,
                                                rizirara::ShowStatusBlock showStatusBlock, std::function<void()> done) {
    std::weak_ptr<EditSubscriberAddressPresenter> weak =
        std::static_pointer_cast<EditSubscriberAddressPresenter>(appBaseWeak().lock());
    rizirara::BillingContactInteractorImpl().putBillingContact(
        billingContactEntity,
        RecoveryRequests::answer<EditSubscriberAddressPresenter>(
            weak, [](EditSubscriberAddressPresenter& self) { self.saveAnswered(nullptr); }, done),
        RecoveryRequests::answer<EditSubscriberAddressPresenter, std::shared_ptr<ErrorEntity>>(
            weak,
            [](EditSubscriberAddressPresenter& self, std::shared_ptr<ErrorEntity> error) {
                // A failure without an error object must not arrive as null, which saveAnswered
                // takes for success.
                self.saveAnswered(error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
            },
            done),
        std::move(showStatusBlock));
}

void EditSubscriberAddressPresenter::saveAnswered(const std::shared_ptr<ErrorEntity>& error) {
    auto screen = viewController();
    std::weak_ptr<EditSubscriberAddressPresenter> weak =
        std::static_pointer_cast<EditSubscriberAddressPresenter>(appBaseWeak().lock());
    // Handed to the alerts of both a full and a partial success; the weak pointer means an open
    // alert does not keep the presenter alive.
    const auto backToHub = [weak] {
        if (auto self = weak.lock()) self->dismissView();
    };
    if (!error) {
        // Tracked before the screen test, so a successful save is counted even if the screen has
        // gone.
        successAnalytics();
        if (!screen) return;
        veltroui::BaseAlertController::showSimpleAlert(getLocalizedString("Change.Address.Success.Alert.Title"),
                                                       getLocalizedString("Change.Address.Success.Alert.Message"),
                                                       getLocalizedString("OK"), std::nullopt, screen, backToHub);
        return;
    }
    // An error without a code compares unequal and goes on to handleError. A partial success
    // returns to the hub but is not tracked as a success.
    if (error->code == std::optional<std::string>(kLinesPagePartialSuccess)) {
        if (!screen) return;
        veltroui::BaseAlertController::showSimpleAlert("", getLocalizedString("Change.Address.Partial.Success.Error"),
                                                       getLocalizedString("OK"), std::nullopt, screen, backToHub);
        return;
    }
    handleError(error, screen, false);
}

void EditSubscriberAddressPresenter::changeSubscriberAddressAnalytics() {
    trackPage(linesPageSubsection(),
              std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_CHANGE_SUBSCRIBER_ADDRESS), {});
}

void EditSubscriberAddressPresenter::successAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    using LinesPageConstants = AnalyticsConstants::AccountPreferencesConstants;
    // The two extra keys, completion and type, set this apart from the page view sent on
    // appearance, whose dictionary is empty.
    trackPage(linesPageSubsection(), std::string(LinesPageConstants::PAGE_NAME_ADDRESS_UPDATE_SUCCESS),
              AnalyticsDictionary{{std::string(Keys::KEY_APP_SELF_SERVICE_COMPLETE),
                                   std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
                                  {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE),
                                   std::string(LinesPageConstants::ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_UPDATE_BILLING_ADDRESS)}});
}

} // namespace veltro
