/*
 * Turns what the interactor finds about open payments into alerts and decides when the caller's
 * own work goes on. The main overload of first resolves the payments, takes the loading indicator
 * down and then parts by road; the other wraps a screen's load pass around it. A set of keys
 * shared by both roads and outcomeUnknown records what was told, which keeps a landing from
 * repeating it. Presenters are held weakly, and once one is gone neither the alert nor the
 * follow-up happens.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/Common/OpenPaymentNotice.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "Rizirara/Domain/Payment/OpenPaymentInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

#include <algorithm>
#include <set>

namespace veltro {

using Resolved = rizirara::OpenPaymentResolution::State;

namespace {

// What was told of each payment still open in this run: its name and the
// lines that may be it (told again once those change).
std::set<std::string>& toldThisRun() {
    // Lives as long as the process and is not stored, so a new run tells open payments again.
    static std::set<std::string> told;
    return told;
}

// A payment "p1" with possible lines "a" and "b" gives "p1|a|b". When just "b" is left the key
// becomes "p1|b", which is not in the set yet, so the payment counts as new again. Null lines are
// skipped.
std::string toldKey(const rizirara::OpenPaymentResolution::Payment& payment) {
    std::string key = payment.payment.id;
    for (const auto& line : payment.couldBe) {
        if (line) key += "|" + rizirara::OpenPaymentEntity::lineKey(*line);
    }
    return key;
}

// Notes that the person was told of every payment still open; true when one was new to them.
bool noteTold(const rizirara::OpenPaymentResolution& resolution) {
    bool fresh = false;
    for (const auto& payment : resolution.payments) {
        if (payment.state != Resolved::open) continue;
        // The insert stands left of the || on purpose: the other way round, the first new payment
        // would short-circuit the rest and leave their keys unrecorded.
        fresh = toldThisRun().insert(toldKey(payment)).second || fresh;
    }
    return fresh;
}

// The screen that says the payments may still be taken; paying again is the
// person's own choice there, "Not now" closes the form.
void offerToPayAgain(const std::shared_ptr<AppBasePresenter>& presenter,
                     const std::shared_ptr<rizirara::OpenPaymentInteractor>& interactor,
                     const rizirara::OpenPaymentResolution& resolution, const OpenPaymentNotice::Then& then) {
    auto screen = presenter->appBaseViewController();
    if (!screen) return;
    auto alert = veltroui::BaseAlertController::make(
        getLocalizedString("Billing.OpenPayment.Choice.Title"),
        resolution.told() + "\n\n" + getLocalizedString("Billing.OpenPayment.Choice.Message"),
        platform::AlertController::Style::alert);
    // Held weakly, so that the alert's action does not keep the screen alive.
    std::weak_ptr<AppBaseViewController> weakScreen = screen;
    alert->addAction(platform::AlertAction::make(getLocalizedString("Billing.OpenPayment.NotNow"),
                                                 platform::AlertAction::Style::cancel, [weakScreen](platform::AlertAction&) {
                                                     // This path does not run `then`, so a form that is
                                                     // being closed loads nothing.
                                                     if (auto shown = weakScreen.lock()) shown->popVC(true);
                                                 }));
    std::weak_ptr<AppBasePresenter> weak = presenter;
    alert->addAction(platform::AlertAction::make(
        getLocalizedString("Billing.OpenPayment.PayAgain"), platform::AlertAction::Style::standard,
        [weak, interactor, resolution, then](platform::AlertAction&) {
            if (!weak.lock()) return;
            // The choice is recorded before `then` runs, so whatever `then` starts already finds
            // it made. The action holds the interactor itself, which keeps it alive until the
            // person answers.
            interactor->payAgainDespiteOpen(resolution);
            if (then) then(resolution);
        }));
    alert->setHoldsNewStart(true);
    screen->present(alert, true);
}

} // namespace

void OpenPaymentNotice::first(std::weak_ptr<AppBasePresenter> presenter,
                              std::shared_ptr<rizirara::OpenPaymentInteractor> interactor, Road road,
                              rizirara::ShowStatusBlock showStatusBlock, Then then) {
    // The load pass overload passes null and relies on this default.
    if (!interactor) interactor = std::make_shared<rizirara::OpenPaymentInteractorImpl>();
    interactor->resolveOpenPayment(
        [presenter, interactor, road, then](rizirara::OpenPaymentResolution resolution) {
            auto shown = presenter.lock();
            if (!shown) return;
            // With nothing open the caller goes on at once, and the loading indicator is left as
            // it is.
            if (resolution.state == Resolved::none) {
                if (then) then(resolution);
                return;
            }
            // The history may have been asked under the loading indicator: it goes before anything is told.
            shown->indicateNotLoading([presenter, interactor, road, then, resolution] {
                // Locked a second time because the presenter may go away between the answer and
                // this block.
                auto told = presenter.lock();
                if (!told) return;
                if (road == Road::form) {
                    switch (resolution.state) {
                    case Resolved::sending:
                        // Nothing may be paid until it is answered: the form goes with the alert.
                        told->showResultAlert(resolution.told(), true);
                        // Leaves without `then`, as the form is about to close.
                        return;
                    case Resolved::open:
                        // The result is ignored because a form asks whatever was told before; the
                        // call is there to keep the landings from telling it again.
                        noteTold(resolution);
                        offerToPayAgain(told, interactor, resolution, then);
                        return;
                    // The break leads on to `then`, so the form loads while the alert is up.
                    case Resolved::made: told->showResultAlert(resolution.told()); break;
                    case Resolved::none: break;
                    }
                    if (then) then(resolution);
                    return;
                }
                // Made payments are not kept in the told set, so one found made raises the alert
                // even when the open ones beside it are old news.
                const bool made = std::any_of(resolution.payments.begin(), resolution.payments.end(),
                                              [](const auto& payment) { return payment.state == Resolved::made; });
                // noteTold comes first because || stops at the first true: with `made` in front,
                // open payments in the same answer would be told but not recorded, and told again
                // on the next landing.
                if (noteTold(resolution) || made) told->showResultAlert(resolution.told());
                if (then) then(resolution);
            });
        },
        std::move(showStatusBlock));
}

void OpenPaymentNotice::first(const std::weak_ptr<AppBasePresenter>& presenter, Road road,
                              rizirara::ShowStatusBlock showStatusBlock, veltroui::LoadGeneration::Pass pass,
                              std::function<void()> load) {
    // The presenter is needed here to tie the answer to the pass. If it is gone, nothing is asked
    // and `load` does not run.
    auto shown = presenter.lock();
    if (!shown) return;
    first(presenter, nullptr, road, std::move(showStatusBlock),
          shown->answerFor<rizirara::OpenPaymentResolution>(
              pass, [load = std::move(load)](rizirara::OpenPaymentResolution) { if (load) load(); }));
}

std::string OpenPaymentNotice::outcomeUnknown(std::shared_ptr<rizirara::OpenPaymentInteractor> interactor,
                                              const std::string& fallbackKey) {
    if (!interactor) interactor = std::make_shared<rizirara::OpenPaymentInteractorImpl>();
    auto kept = interactor->openPayments();
    // The newest one left open is the one just sent.
    for (auto it = kept.payments.rbegin(); it != kept.payments.rend(); ++it) {
        if (it->state != Resolved::open) continue;
        // A resolution of this one payment, so that noteTold records it alone. Older open payments
        // were not part of this message and may still be told by a landing.
        rizirara::OpenPaymentResolution just;
        just.state = Resolved::open;
        just.payments = {*it};
        noteTold(just);
        return it->told();
    }
    // Reached when nothing is kept, and also when what is kept is in other states than open.
    return getLocalizedString(fallbackKey);
}

} // namespace veltro
