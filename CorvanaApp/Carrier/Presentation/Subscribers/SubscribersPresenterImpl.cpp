/*
 * Loads the account's lines, shows them as sections, and stores the line the user picks. The
 * interactor answers through callbacks that hold the presenter weakly, so an answer that arrives
 * after the presenter is gone is dropped. Success leads to build and failure to displayError, each
 * after the loading indication has ended. Picking a line stores it as current and then leaves the
 * screen.
 */
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersPresenterImpl.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberListItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersViewEntityBuilder.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"

namespace veltro {

std::shared_ptr<SubscribersViewController> SubscribersPresenterImpl::viewController() const {
    return std::dynamic_pointer_cast<SubscribersViewController>(viewControllerObject());
}

void SubscribersPresenterImpl::presentScene() { getSubscribers(); }

void SubscribersPresenterImpl::getSubscribers() {
    std::weak_ptr<SubscribersPresenterImpl> weak =
        std::static_pointer_cast<SubscribersPresenterImpl>(appBaseWeak().lock());
    rizirara::SubscribersInteractorImpl().getSubscribers(
        [weak](rizirara::SubscriberEntityList lines) {
            if (auto self = weak.lock()) {
                self->indicateNotLoading();
                self->build(lines);
            }
        },
        [weak](std::shared_ptr<ErrorEntity> error) {
            if (auto self = weak.lock()) {
                self->indicateNotLoading();
                self->displayError(error);
            }
        },
        [weak](std::function<void()> work) {
            if (auto self = weak.lock()) {
                // The work is handed on as the completion of the loading indication. Without a
                // presenter it is run directly, so it isn't lost when the screen has gone.
                self->indicateLoading(std::move(work));
            } else if (work) {
                work();
            }
        });
}

void SubscribersPresenterImpl::build(const rizirara::SubscriberEntityList& subscribers) {
    // The current line's id is read at each build and given to the builder along with the lines,
    // so a rebuilt list uses the id stored at that time.
    const auto current = rizirara::SubscribersInteractorImpl().getCurrentSubscriberId();
    auto screen = viewController();
    if (!screen) return;
    screen->displayActionListRow(SubscribersViewEntityBuilder(subscribers).buildSections(current));
}

// The failure is reported to analytics after it has been handled, whether or not a screen is still
// there.
void SubscribersPresenterImpl::displayError(const std::shared_ptr<ErrorEntity>& error) {
    handleError(error, viewController(), true);
    reportErrorAnalytics(std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PAGENAME_SELECT_USER),
                         error);
}

void SubscribersPresenterImpl::indicateLoading(std::function<void()> completion) {
    AppBasePresenter::indicateLoading({}, false, nullptr, std::move(completion));
}

void SubscribersPresenterImpl::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // answers() has confirmed the item's class, which is what makes the unchecked static cast
    // below valid; other items are ignored.
    if (!item || !answers(*item)) return;
    auto line = std::static_pointer_cast<SubscriberListItem>(item);
    // The choice is stored before the pop and doesn't depend on the screen: with no screen or
    // navigation controller the line still changes, and only the pop is left out.
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo(line->subscriberId, line->mdn, line->itemID);
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (navigation) navigation->popViewController(true);
}

bool SubscribersPresenterImpl::answers(const veltroui::ListRowItem& item) const {
    return dynamic_cast<const SubscriberListItem*>(&item) != nullptr;
}

void SubscribersPresenterImpl::reportErrorAnalytics(const std::string& pageName,
                                                    const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE), pageName, {},
              errorEntity);
}

} // namespace veltro
