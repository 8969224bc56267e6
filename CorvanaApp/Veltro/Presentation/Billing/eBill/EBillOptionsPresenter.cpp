/*
 * Loads the delivery options in two steps, first the settings and then the lines, and shows them
 * as rows only when both are in. One load pass runs through both requests and marks the final
 * success or failure, so they count as a single load. A tapped row either answers the delegate and
 * closes, gives way to the new-address form, or goes to the general action handler. The callbacks
 * hold the presenter weakly and check it again at each stage.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillScreens.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"
#include "Rizirara/Domain/Ebill/EBillInteractorImpl.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

std::shared_ptr<EBillOptionsViewController> EBillOptionsPresenter::viewController() const {
    return std::dynamic_pointer_cast<EBillOptionsViewController>(viewControllerObject());
}

void EBillOptionsPresenter::presentScene() {
    // Taken before any request is made, because both answers and both outcomes are tied to this
    // pass.
    const LoadPass pass = beginLoadPass();
    auto self = std::static_pointer_cast<EBillOptionsPresenter>(appBaseWeak().lock());
    std::weak_ptr<EBillOptionsPresenter> weak = self;
    // The same status block and failure handler serve both requests, so an error in either step
    // ends in loadFailed.
    auto status = EBillScreens::statusBlock(weak);
    auto failed = answerFor<std::shared_ptr<ErrorEntity>>(pass, [weak, pass](auto error) {
        if (auto presenter = weak.lock()) presenter->loadFailed(pass, error);
    });
    // The lines are asked for once the settings are in; the indicator stays up between the two.
    rizirara::EBillInteractorImpl().getEbill(
        answerFor<std::shared_ptr<rizirara::EBillEntity>>(
            pass,
            [weak, pass, status, failed](std::shared_ptr<rizirara::EBillEntity> settings) {
                auto presenter = weak.lock();
                // If the presenter has gone by now, the second request is never sent.
                if (!presenter) return;
                // The settings travel along in the capture, since the rows need them together with
                // the lines.
                rizirara::SubscribersInteractorImpl().getSubscribers(
                    presenter->answerFor<rizirara::SubscriberEntityList>(
                        pass,
                        [weak, pass, settings](rizirara::SubscriberEntityList lines) {
                            auto shown = weak.lock();
                            if (!shown) return;
                            // The rows are built in the callback for the end of loading, not
                            // directly on the answer, so the presenter and screen are looked up
                            // once more inside it.
                            shown->indicateNotLoading([weak, pass, settings, lines] {
                                auto presenter = weak.lock();
                                if (!presenter || !settings) return;
                                // Recorded before the screen check, so the load counts as done
                                // even when there is no screen left to fill.
                                presenter->loadSucceeded(pass);
                                auto screen = presenter->viewController();
                                if (!screen) return;
                                EBillScreens::setTitle(screen, *settings);
                                // Settings without options give no address, and the builder is
                                // then passed nullopt.
                                const auto email =
                                    settings->ebillOptions ? settings->ebillOptions->emailId : std::nullopt;
                                screen->displayActionListRow(
                                    EBillOptionsViewModelBuilder(presenter).build(*settings, lines, email));
                            });
                        }),
                    failed, status);
            }),
        failed, status);
}

// The failure is recorded once the loading indicator is done, while the analytics call is made
// straight away and does not wait for that callback.
void EBillOptionsPresenter::loadFailed(LoadPass pass, const std::shared_ptr<ErrorEntity>& error) {
    std::weak_ptr<EBillOptionsPresenter> weak = std::static_pointer_cast<EBillOptionsPresenter>(appBaseWeak().lock());
    indicateNotLoading([weak, pass, error] {
        if (auto presenter = weak.lock()) presenter->failLoad(pass, error, true);
    });
    reportErrorAnalytics(std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_MANAGE_EBILL), error);
}

void EBillOptionsPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item) return;
    auto screen = viewController();
    if (item->id == EBillOptionsViewModelBuilder::kEmailRow || item->id == EBillOptionsViewModelBuilder::kPhoneRow) {
        const bool email = item->id == EBillOptionsViewModelBuilder::kEmailRow;
        // The two rows keep their target in different places: the e-mail row in its title, the
        // phone row in its subtitle. A phone row titled "My line" with the subtitle "555-0100"
        // therefore hands over "555-0100".
        if (auto listener = delegate()) listener->selectedEBillMethod(email ? item->title : item->subTitle);
        // Closing does not depend on a listener; without one the choice is dropped and the screen
        // still closes.
        if (screen) screen->popVC(true);
        return;
    }
    if (item->id == EBillOptionsViewModelBuilder::kNewEmailRow) {
        if (!screen) return;
        auto form = std::dynamic_pointer_cast<EBillNewEmailViewController>(
            Utils::getStoryboardInitialViewController(EBillNewEmailViewController::kStoryboard));
        if (!form) return;
        // Set before the swap, so the form can report the typed address straight to its listener
        // without coming back through this presenter.
        if (auto formPresenter = form->presenter()) formPresenter->setDelegate(newEmailDelegate());
        // The form replaces this screen instead of covering it, so one pop from the form skips the
        // options.
        Utils::popCurrentAndPushNewViewController(form, screen, false);
        return;
    }
    // Other rows carry their own action, which needs a screen to start from.
    if (screen) ActionHandler::execute(item, screen);
}

// The three ids are the ones selectedItem handles itself; the last test matches its fall-through
// to ActionHandler. A new row handled there by id must be added here as well.
bool EBillOptionsPresenter::answers(const veltroui::ListRowItem& item) const {
    return item.id == EBillOptionsViewModelBuilder::kEmailRow || item.id == EBillOptionsViewModelBuilder::kPhoneRow ||
           item.id == EBillOptionsViewModelBuilder::kNewEmailRow || ActionHandler::answers(item);
}

// Tracks the page together with its error under the billing section; loadFailed supplies the page
// name.
void EBillOptionsPresenter::reportErrorAnalytics(const std::string& pageName,
                                                 const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING), pageName, {},
              errorEntity);
}

} // namespace veltro
