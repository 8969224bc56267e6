/*
 * Loads the lines, lets the user tick the ones that move and passes their ids to the address form.
 * Each load is a numbered pass: the answers store a list or an error in members, and the closing
 * step reads those members to show either the rows or the failure. Ticks live in the checkbox
 * views, not in this presenter, so the button bar and Continue are refreshed from the views after
 * each touch. Continue collects the ticked ids, checks their number and opens the next screen
 * under the tap guard.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/View/ButtonBarView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressCheckboxView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressRows.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {
constexpr const char* kLinesContinueTap = "subscriberAddresses.continue";

std::string linesChoiceSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE);
}
std::string linesChoicePage() {
    return std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_CHANGE_SUBSCRIBER_ADDRESSES);
}
} // namespace

// The two titles are looked up once and handed to both selectAll() and refresh(), so the two work
// with the same strings.
SubscriberAddressesPresenter::SubscriberAddressesPresenter()
    : selectAll_(getLocalizedString("Change.Address.SelectAll")),
      unselectAll_(getLocalizedString("Change.Address.UnselectAll")) {}

std::shared_ptr<SubscriberAddressesViewController> SubscriberAddressesPresenter::viewController() const {
    return std::dynamic_pointer_cast<SubscriberAddressesViewController>(viewControllerObject());
}

std::shared_ptr<SubscriberAddressesViewModelBuilder> SubscriberAddressesPresenter::viewBuilder() {
    if (!viewBuilder_) {
        viewBuilder_ = std::make_shared<SubscriberAddressesViewModelBuilder>(
            std::static_pointer_cast<SubscriberAddressesPresenter>(appBaseWeak().lock()));
    }
    return viewBuilder_;
}

// Clears only the error; a list from an earlier load stays until a new one replaces it.
void SubscriberAddressesPresenter::reset() { errorEntity_ = nullptr; }

void SubscriberAddressesPresenter::presentScene() {
    // The closing step takes any stored error as a failed load, so one left from an earlier
    // attempt would make a successful retry fail: error stored, retry, list arrives, error still
    // set.
    reset();
    const LoadPass pass = beginLoadPass();
    std::weak_ptr<SubscriberAddressesPresenter> weak =
        std::static_pointer_cast<SubscriberAddressesPresenter>(appBaseWeak().lock());
    // Shared by both answers. It holds the presenter weakly, so leaving the screen during the load
    // ends the work quietly.
    const auto finish = [weak, pass] {
        auto self = weak.lock();
        if (!self) return;
        self->indicateNotLoading([weak, pass] {
            auto shown = weak.lock();
            // Checked again here because the loading indicator has to go first, and a newer load
            // may have begun by then; an outdated pass must not build rows or report a failure.
            if (!shown || !shown->isCurrentLoadPass(pass)) return;
            // The error is read from the member, not passed in, so the error answer has to store
            // it before this step runs.
            if (shown->errorEntity_) {
                shown->failLoad(pass, shown->errorEntity_, true);
                return;
            }
            shown->loadSucceeded(pass);
            // Only a successful load builds the rows and counts as a page view; a failed one is
            // tracked through reportErrorAnalytics() instead.
            shown->viewBuilder()->build();
            shown->reportAnalytics();
        });
    };
    rizirara::SubscribersInteractorImpl().getSubscribers(
        answerFor<rizirara::SubscriberEntityList>(pass,
                                                  [weak](rizirara::SubscriberEntityList lines) {
                                                      if (auto self = weak.lock()) self->subscribersList_ = std::move(lines);
                                                  },
                                                  finish),
        answerFor<std::shared_ptr<ErrorEntity>>(pass,
                                                [weak](std::shared_ptr<ErrorEntity> error) {
                                                    auto self = weak.lock();
                                                    if (!self) return;
                                                    self->errorEntity_ = error;
                                                    self->reportErrorAnalytics(error);
                                                },
                                                finish),
        [weak](std::function<void()> work) {
            // The request's work is handed to the loading indicator to run. With the presenter
            // gone there is nothing to show it on, so the work runs directly and is not lost.
            if (auto self = weak.lock()) {
                self->indicateLoading({}, false, self->viewController(), std::move(work));
            } else if (work) {
                work();
            }
        });
}

void SubscriberAddressesPresenter::selectAllClick(platform::Button& sender) {
    SubscriberAddressRows::selectAll(sender, subscriberAddressViews, selectAll_, unselectAll_);
    // Ticking rows from code still has to update the bar and Continue, so this takes the same path
    // as a touch on a single checkbox.
    checkboxTouched();
}

// Recomputes from all the checkbox views each time, so no running count can drift from what is
// ticked.
void SubscriberAddressesPresenter::checkboxTouched() {
    SubscriberAddressRows::refresh(subscriberAddressViews, buttonBar, selectAll_, unselectAll_, continueButton);
}

void SubscriberAddressesPresenter::cancelClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

void SubscriberAddressesPresenter::continueClicked() {
    auto screen = viewController();
    if (!screen) return;
    std::vector<std::string> ids;
    // Ids are gathered at the tap and copied into the block below, so later changes to the
    // checkboxes do not affect the screen being opened.
    for (const auto& view : SubscriberAddressRows::ticked(subscriberAddressViews)) ids.push_back(view->subscriberID());
    // Exactly kMostLines lines still pass; one more shows the message, and the ticks stay so the
    // user can remove some. This comes before the guard, so a refused tap never takes it.
    if (ids.size() > kMostLines) {
        showMessageAlert(getLocalizedString("Profile.Subscribers.Number.Limit.Message"));
        return;
    }
    runGuardedTap(
        kLinesContinueTap,
        [weakScreen = std::weak_ptr(screen), ids](std::function<void()> done) {
            auto next = std::dynamic_pointer_cast<EnterSubscriberAddressViewController>(
                Utils::getStoryboardInitialViewController(EnterSubscriberAddressViewController::kStoryboard));
            auto shown = weakScreen.lock();
            if (!next || !shown) {
                // No push will follow on this path, so the guard is released here; left held, it
                // could block later taps on Continue.
                done();
                return;
            }
            // The lines before the push, not after it: the entry screen reads them
            // only when its own Continue is tapped, and set first it is never on view
            // without them.
            next->setSelectedSubscribers(ids);
            // done travels with the push, which keeps the guard until the push has dealt with it,
            // so a quick second tap does not open the form twice.
            BaseActionHandler::pushViewController(next, shown, done);
        },
        continueButton);
}

void SubscriberAddressesPresenter::reportAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    trackPage(linesChoiceSubsection(), linesChoicePage(),
              AnalyticsDictionary{
                  {std::string(Keys::KEY_APP_SELF_SERVICE_INITIATION), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
                  {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE),
                   std::string(AnalyticsConstants::AccountPreferencesConstants::SELF_SERVICE_TYPE_SUBSCRIBER_ADDRESS)}});
}

// Uses the same page name as a successful view, with the error attached and without the
// self-service entries, since the user has not been shown any lines to start with.
void SubscriberAddressesPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& error) {
    trackPage(linesChoiceSubsection(), linesChoicePage(), {}, error);
}

} // namespace veltro
