/*
 * Loads what the number set-up page needs, lets the view manager build one view for each line of
 * the order, and posts the user's choices. Three loads run side by side as one pass; each stores
 * its answer or its error in a member, and passEnded decides from those members whether the page
 * is shown. portInViews_ is the shared state of the second half: the Continue button, the check of
 * the lines and the posted list all read it. Callbacks hold the presenter weakly, so a pending
 * answer does not keep it alive.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/Views/PortInView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/PortIn/Entity/PortInOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/PortIn/PortInInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace veltro {

namespace {

using ErrorPtr = std::shared_ptr<ErrorEntity>;
using Info = rizirara::PortInEntity::SubscriptionPortInInfo;

// Names the Continue tap to runGuardedTap.
constexpr const char* kPortInContinueTap = "PortIn.Continue";

} // namespace

std::shared_ptr<PortInPresenter> PortInPresenter::self() {
    // The cast is unchecked and relies on the base's weak pointer referring to this very
    // presenter. The result is null once the presenter is gone.
    return std::static_pointer_cast<PortInPresenter>(appBaseWeak().lock());
}

std::shared_ptr<PortInViewController> PortInPresenter::viewController() const {
    // Null when the controller is gone or is of another class, so callers test it before use.
    return std::dynamic_pointer_cast<PortInViewController>(viewControllerObject());
}

std::shared_ptr<PortInViewManager> PortInPresenter::viewManager() {
    if (!viewManager_) viewManager_ = std::make_shared<PortInViewManager>(self());
    return viewManager_;
}

std::shared_ptr<rizirara::PortInInteractor> PortInPresenter::portInInteractor() {
    // Made on the first call and then reused by both loads and by the post.
    if (!portInInteractor_) portInInteractor_ = std::make_shared<rizirara::PortInInteractorImpl>();
    return portInInteractor_;
}

bool PortInPresenter::isKindOf(std::string_view className) const {
    // Compares by name and then asks the base class, so names of parent classes match as well.
    return className == "PortInPresenter" || SalesBasePresenter::isKindOf(className);
}

void PortInPresenter::reset() {
    // An error left from an earlier pass would make passEnded fail a pass whose loads all
    // succeeded. aemContentEntity_ is not cleared: earlier content stays until a new answer
    // replaces it.
    errorEntity_.reset();
    portInEntity_.reset();
    portInOptionsEntity_.reset();
}

// --- Load pass -------------------------------------------------------------------------

void PortInPresenter::presentScene() {
    if (auto screen = viewController()) {
        // The delegate reports edits in the phone fields to this presenter, which leads to
        // carrierTextFieldChanged. Without a screen this is skipped, but the loads still start.
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(self());
    }
    callAPI();
}

void PortInPresenter::callAPI() {
    // The pass token goes along with each load and with the closing step, which ties every answer
    // to the pass that asked for it.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // Has to come before the loads start, or it could wipe an answer that arrived at once.
    reset();
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    getPortInOptions(group, pass, status);
    getPortIn(group, pass, status);
    getAemContent(group, pass, status);
    std::weak_ptr<PortInPresenter> weak = self();
    // Comes after the three loads because each enters the group as it starts. A group that nobody
    // has entered yet counts as finished, and the pass would end before any load had answered.
    endPassWhenLoadsLeave(group, pass, [weak, pass] {
        if (auto presenter = weak.lock()) presenter->passEnded(pass);
    });
}

// A failed load of the pass: kept (the last one is shown) and reported at once.
std::function<void(ErrorPtr)> PortInPresenter::failureOf(LoadPass pass, std::function<void()> leave) {
    std::weak_ptr<PortInPresenter> weak = self();
    return answerFor<ErrorPtr>(
        pass,
        [weak](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // A failure without an error object still has to count as one, since passEnded
            // recognises a failed pass only by a non-null errorEntity_. If two loads fail, both
            // are reported and the later one is kept.
            presenter->errorEntity_ = error ? error : PaymentFormLoads::internalError();
            presenter->reportErrorAnalytics(presenter->errorEntity_);
        },
        std::move(leave));
}

void PortInPresenter::getPortInOptions(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status) {
    // Entered before the request goes out, so an immediate answer cannot leave first. This one
    // enter must be matched by one leave, which is why the success and the failure handler share
    // the same closure.
    group.enter();
    std::weak_ptr<PortInPresenter> weak = self();
    // The closure holds its own copy of the group, and mutable is needed to call leave() on that
    // copy.
    const auto leave = [group]() mutable { group.leave(); };
    portInInteractor()->getNumberSetupOptions(
        answerFor<std::shared_ptr<rizirara::PortInOptionsEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::PortInOptionsEntity> options) {
                // The answer may be null; it is stored as it is and judged in passEnded.
                if (auto presenter = weak.lock()) presenter->portInOptionsEntity_ = std::move(options);
            },
            leave),
        failureOf(pass, leave), std::move(status));
}

void PortInPresenter::getPortIn(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status) {
    group.enter();
    std::weak_ptr<PortInPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    portInInteractor()->getNumberSetup(
        answerFor<std::shared_ptr<rizirara::PortInEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::PortInEntity> setup) {
                // Unlike the options, an empty answer here does not fail the pass.
                if (auto presenter = weak.lock()) presenter->portInEntity_ = std::move(setup);
            },
            leave),
        failureOf(pass, leave), std::move(status));
}

void PortInPresenter::getAemContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status) {
    group.enter();
    std::weak_ptr<PortInPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getUpgradeSummaryContent(
        answerFor<std::shared_ptr<rizirara::UpgradeSummaryContent>>(
            pass,
            [weak](std::shared_ptr<rizirara::UpgradeSummaryContent> content) {
                // Content that arrives empty is tolerated, and the alert on Continue then has an
                // empty text. A content load that fails still fails the whole pass, because it
                // goes through failureOf.
                if (auto presenter = weak.lock()) presenter->aemContentEntity_ = std::move(content);
            },
            leave),
        failureOf(pass, leave), std::move(status));
}

void PortInPresenter::passEnded(LoadPass pass) {
    // An options load that answered with nothing is a failed load: without the
    // order's line options there is no line to show and nothing to post.
    if (!errorEntity_ && !portInOptionsEntity_) errorEntity_ = PaymentFormLoads::internalError();
    // One failed load is enough to fail the page, even if the other two succeeded.
    if (errorEntity_) {
        failLoad(pass, errorEntity_, true);
        return;
    }
    // The check below compares the line views with the order, so the views have to be built first.
    viewManager()->buildUI();
    if (!everyLineShown()) {
        // Posting this page would leave a line of the order without its set-up.
        errorEntity_ = PaymentFormLoads::internalError();
        reportErrorAnalytics(errorEntity_);
        failLoad(pass, errorEntity_, true);
        return;
    }
    // Only a page that passed both checks is reported as displayed.
    reportAnalytics();
    loadSucceeded(pass);
}

// Compares views and order lines by position, not as sets. For lines A and B, a single view A
// fails on the count, and views B and A fail on the first id. An order with no lines and no views
// passes. It runs after the page is built and again before posting.
bool PortInPresenter::everyLineShown() const {
    if (!portInOptionsEntity_) return false;
    const auto& lines = portInOptionsEntity_->subscriptionLineOptions;
    if (portInViews_.size() != lines.size()) return false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!portInViews_[i] || portInViews_[i]->uniqueID() != lines[i].uniqueID) return false;
    }
    return true;
}

// --- Continue --------------------------------------------------------------------------

void PortInPresenter::manageContinueButton() {
    if (!continueButton_) return;
    // Starts from enabled and lets any single line switch it off. Only transfer lines can do so:
    // with one complete number and one of nine digits the button ends up disabled, while a line
    // that is not a transfer needs no number.
    continueButton_->setEnabled(true);
    for (const auto& line : portInViews_) {
        if (!line || line->portInType() != PortInView::PortInType::transfer) continue;
        auto field = line->phoneNumberTextField();
        if (field && !numberToSend(field->text())) continueButton_->setEnabled(false);
    }
}

// One edited field does not settle the state of the button, as another line may still lack its
// number, so every change checks all lines again.
void PortInPresenter::carrierTextFieldChanged(platform::TextField&) { manageContinueButton(); }

void PortInPresenter::onChange() { manageContinueButton(); }

// Returns the bare ten digits, or nothing. "(202) 555-0142" becomes "2025550142"; "+1 202 555
// 0142" has eleven digits and is refused, as are an empty text and one with a letter in it. The
// button check and the posted list both use it, so they agree on what a complete number is.
std::optional<std::string> PortInPresenter::numberToSend(const std::string& text) {
    static constexpr std::string_view kGrouping = " -.()+";
    std::string digits;
    for (const char c : text) {
        // The cast matters for bytes above 127: isdigit is undefined for negative values, and char
        // may be signed. Such bytes are neither digits nor grouping signs, so the text is refused.
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            digits.push_back(c);
        } else if (kGrouping.find(c) == std::string_view::npos) {
            return std::nullopt;
        }
    }
    if (digits.size() != 10) return std::nullopt;
    return digits;
}

// Gives one entry for each view, in the order of the views. A transfer line is sent as port with
// its cleaned digits, any other line as lca without a number.
std::vector<Info> PortInPresenter::subscriptionPortInInfoList() const {
    std::vector<Info> list;
    for (const auto& line : portInViews_) {
        if (!line) continue;
        const auto id = line->uniqueID().value_or("");
        if (line->portInType() == PortInView::PortInType::transfer) {
            auto field = line->phoneNumberTextField();
            list.emplace_back(id, Info::LineType::port, numberToSend(field ? field->text() : "").value_or(""));
        } else {
            list.emplace_back(id, Info::LineType::lca, std::nullopt);
        }
    }
    return list;
}

// One tap, one post, one step: the guard holds from the tap until the post
// answered and the flow was asked.
void PortInPresenter::continueButtonClicked() {
    // Every way out of this tap has to call done exactly once; a path that forgot it would leave
    // the guard holding and Continue dead.
    std::weak_ptr<PortInPresenter> weak = self();
    runGuardedTap(
        kPortInContinueTap,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            const bool transferChosen =
                std::any_of(presenter->portInViews_.begin(), presenter->portInViews_.end(), [](const auto& line) {
                    return line && line->portInType() == PortInView::PortInType::transfer;
                });
            const auto& options = presenter->portInOptionsEntity_;
            // Some orders need at least one transferred number. The user is told so and nothing is
            // posted, and done frees the button for another try.
            if (options && options->atleastOnePortInNeeded && !transferChosen) {
                const auto& content = presenter->aemContentEntity_;
                presenter->showMessageAlert(
                    content ? content->components.componentProperties.transferNumberPopupMessage : std::string());
                return done();
            }
            // Checked again at the tap, because the posted list is made from the views as they are
            // now, not as they were when the page loaded.
            if (!presenter->everyLineShown()) return done();
            presenter->submitPortInInfo(presenter->subscriptionPortInInfoList(), false, std::move(done));
        },
        continueButton_);
}

void PortInPresenter::submitPortInInfo(std::vector<Info> subscriptionPortInInfoList, bool popOnCompletion,
                                       std::function<void()> done) {
    // The parameter was taken by value, so the list is moved into the entity without another copy.
    auto entity = std::make_shared<rizirara::PortInEntity>(std::move(subscriptionPortInInfoList));
    std::weak_ptr<PortInPresenter> weak = self();
    portInInteractor()->postNumberSetupOptions(
        entity,
        [weak, done] {
            auto presenter = weak.lock();
            if (!presenter) return done();
            // The loading state ends before the flow moves on. The presenter is locked again
            // inside because it may have gone in the meantime. From here done belongs to next,
            // which receives it as its completion.
            presenter->indicateNotLoading([weak, done] {
                auto shown = weak.lock();
                if (!shown) return done();
                shown->next(SalesFlowNavigation::portIn, done);
            });
        },
        [weak, popOnCompletion, done](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            presenter->reportErrorAnalytics(error);
            // The error is shown only after loading has ended, and done comes last, also when the
            // presenter is gone. popOnCompletion is passed through to handleError; Continue sends
            // false.
            presenter->indicateNotLoading([weak, error, popOnCompletion, done] {
                if (auto shown = weak.lock()) shown->handleError(error, shown->viewController(), popOnCompletion);
                done();
            });
        },
        PaymentFormLoads::loadingBlock(appBaseWeak()));
}

// --- Analytics -------------------------------------------------------------------------

std::string PortInPresenter::pageName() const {
    // Fills the cart type into the page name's template. Page views and errors both take their
    // name from here, so they are filed under the same page.
    return StringFormatting::format(std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_PORT_IN),
                                    {SalesPresenter::getCartType()});
}

void PortInPresenter::reportAnalytics() { lowerFunnelPageDisplayedAnalytics(std::nullopt, pageName()); }

void PortInPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    // Adds this page's name, so load errors and post errors need to pass only the error.
    SalesPresenter::reportErrorAnalytics(pageName(), errorEntity);
}

} // namespace veltro
