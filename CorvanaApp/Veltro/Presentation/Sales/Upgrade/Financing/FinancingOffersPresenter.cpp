/*
 * Starts four loads together in one dispatch group, keeps their answers in fields, and once the
 * group empties either fails the pass or settles the choice, reports the page and builds the view.
 * Card taps change the chosen offer; Continue weighs that choice against the loaded list, the
 * stored offer and the cart status, then posts it or goes straight to the next step. Each load
 * clears its field before asking, so an answer of an earlier pass is not taken for a current one.
 * Callbacks hold the presenter weakly, and those of the post release the tap guard even when the
 * presenter is gone.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/CartDetailsInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersViewManager.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusInteractor.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Financing/FinancingOffersInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

#include <any>

namespace veltro {

namespace {

using ErrorPtr = std::shared_ptr<ErrorEntity>;

constexpr const char* kFinancingContinueTap = "FinancingOffers.Continue";

// The pointer form of any_cast gives null instead of throwing, so a view with no binding data, or
// with data of another type, simply yields no id.
std::optional<std::string> offerIdBoundTo(const platform::View& view) {
    if (const auto* text = std::any_cast<std::string>(&view.bindingData())) return *text;
    return std::nullopt;
}

std::string offersText(std::string_view value) { return std::string(value); }

} // namespace

// The cast is unchecked and relies on appBaseWeak() pointing at this very object. An expired weak
// pointer gives null rather than an exception.
std::shared_ptr<FinancingOffersPresenter> FinancingOffersPresenter::self() {
    return std::static_pointer_cast<FinancingOffersPresenter>(appBaseWeak().lock());
}

// Null when no screen is attached or it is of another class, so check the result before using it,
// as showMoreInfo does.
std::shared_ptr<FinancingOffersViewController> FinancingOffersPresenter::viewController() const {
    return std::dynamic_pointer_cast<FinancingOffersViewController>(viewControllerObject());
}

std::shared_ptr<FinancingOffersViewManager> FinancingOffersPresenter::viewManager() {
    if (!viewManager_) viewManager_ = std::make_shared<FinancingOffersViewManager>(self());
    return viewManager_;
}

bool FinancingOffersPresenter::isKindOf(std::string_view className) const {
    return className == "FinancingOffersPresenter" || SalesBasePresenter::isKindOf(className);
}

// Clears the error alone. The loads clear their own answers, and the chosen offer is left so that
// settleSelection can judge it against the new list.
void FinancingOffersPresenter::reset() { errorEntity_.reset(); }

// A missing id or a list not loaded counts as not held, so no choice passes as valid before the
// offers have arrived.
bool FinancingOffersPresenter::offersHold(const std::optional<std::string>& offerID) const {
    if (!offerID || !financingOffers_) return false;
    for (const auto& offer : financingOffers_->cartOfferDetails.offers) {
        if (offer.offerID == *offerID) return true;
    }
    return false;
}

// A post that has answered outweighs the status, which was read before it. With no status loaded
// the section does not count as incomplete, and then only a choice that differs from the stored
// offer leads to a post.
bool FinancingOffersPresenter::isOfferSectionIncomplete() const {
    return !offerPosted_ && cartStatusEntity_ &&
           cartStatusEntity_->isIncomplete(rizirara::CartStatusEntity::UpgradeSummarySection::HC_OFFERS_INFO);
}

// --- Load pass -------------------------------------------------------------------------

void FinancingOffersPresenter::presentScene() { callAPI(); }

void FinancingOffersPresenter::callAPI() {
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // Has to come before the loads: passEnded takes any error it finds for a failure of this pass,
    // so one left from an earlier pass would fail a good one.
    reset();
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    // Each of these calls enters the group before it returns, so all four are counted by the time
    // the end block is attached below. Attached earlier, the block could find the group empty and
    // end the pass with nothing loaded.
    getFinancingOfferSelection(group, pass, status);
    getFinancingOffers(group, pass, status);
    getNewDeviceContent(group, pass, status);
    getCartStatus(group, pass, status);
    std::weak_ptr<FinancingOffersPresenter> weak = self();
    endPassWhenLoadsLeave(group, pass, [weak, pass] {
        if (auto presenter = weak.lock()) presenter->passEnded(pass);
    });
}

// The failure of one load of the pass: kept (the last one of the pass is
// shown), and reported at once.
std::function<void(ErrorPtr)> FinancingOffersPresenter::failureOf(LoadPass pass, std::function<void()> leave) {
    std::weak_ptr<FinancingOffersPresenter> weak = self();
    return answerFor<ErrorPtr>(
        pass,
        [weak](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // A null error is replaced by an internal one because passEnded tells failure from
            // success only by whether an error is set; kept as null, the failed load would pass
            // for a success.
            presenter->errorEntity_ = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
            presenter->reportErrorAnalytics(presenter->errorEntity_);
        },
        std::move(leave));
}

// The pattern of all four loads: enter the group, clear the field, ask, and store the answer. The
// same leave block goes to the success and the failure handler, so whichever answers balances the
// single enter.
void FinancingOffersPresenter::getFinancingOfferSelection(platform::DispatchGroup group, LoadPass pass,
                                                          rizirara::ShowStatusBlock status) {
    group.enter();
    submittedFinancingOffer_.reset();
    std::weak_ptr<FinancingOffersPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::FinancingOffersInteractor().getFinancingOfferSelection(
        answerFor<std::shared_ptr<rizirara::FinancingOfferSelectionEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::FinancingOfferSelectionEntity> selection) {
                if (auto presenter = weak.lock()) presenter->submittedFinancingOffer_ = std::move(selection);
            },
            leave),
        failureOf(pass, leave), std::move(status));
}

void FinancingOffersPresenter::getFinancingOffers(platform::DispatchGroup group, LoadPass pass,
                                                  rizirara::ShowStatusBlock status) {
    group.enter();
    // With the list gone, offersHold refuses every id until the new one arrives, so a Continue tap
    // in between ends without a post.
    financingOffers_.reset();
    std::weak_ptr<FinancingOffersPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::FinancingOffersInteractor().getFinancingOffers(
        answerFor<std::shared_ptr<rizirara::FinancingOffersEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::FinancingOffersEntity> offers) {
                if (auto presenter = weak.lock()) presenter->financingOffers_ = std::move(offers);
            },
            leave),
        failureOf(pass, leave), std::move(status));
}

// The texts weigh as much as the offers: if this load fails, the whole pass fails and the view is
// not built, even when the offers arrived.
void FinancingOffersPresenter::getNewDeviceContent(platform::DispatchGroup group, LoadPass pass,
                                                   rizirara::ShowStatusBlock status) {
    group.enter();
    newDeviceContentEntity_.reset();
    std::weak_ptr<FinancingOffersPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getNewDeviceContent(
        answerFor<std::shared_ptr<rizirara::NewDeviceContent>>(
            pass,
            [weak](std::shared_ptr<rizirara::NewDeviceContent> content) {
                if (auto presenter = weak.lock()) presenter->newDeviceContentEntity_ = std::move(content);
            },
            leave),
        failureOf(pass, leave), std::move(status));
}

// The posted flag is cleared together with the status because isOfferSectionIncomplete reads both.
// A flag left from an earlier post would hide a section that the new status calls incomplete.
void FinancingOffersPresenter::getCartStatus(platform::DispatchGroup group, LoadPass pass,
                                             rizirara::ShowStatusBlock status) {
    group.enter();
    cartStatusEntity_.reset();
    // What this pass reads is what the next Continue goes by.
    offerPosted_ = false;
    std::weak_ptr<FinancingOffersPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::CartStatusInteractor().getCartStatus(
        answerFor<std::shared_ptr<rizirara::CartStatusEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::CartStatusEntity> cartStatus) {
                if (auto presenter = weak.lock()) presenter->cartStatusEntity_ = std::move(cartStatus);
            },
            leave),
        failureOf(pass, leave), std::move(status));
}

// One failed load is enough to fail the pass; the answers of the others stay in their fields but
// nothing is built from them.
void FinancingOffersPresenter::passEnded(LoadPass pass) {
    if (errorEntity_) {
        failLoad(pass, errorEntity_, true);
        return;
    }
    // Settled before the build, so the choice already fits the new list when the cards are made.
    settleSelection();
    reportPageAnalytics();
    viewManager()->build();
    loadSucceeded(pass);
}

// A choice the new list still holds stays; one it lacks gives way to the
// first offer; without a choice yet, the stored offer when the list holds
// it, else the first offer. A choice the list lacks is not kept (with no card
// drawn chosen and Continue on, as the phone's screen left it): Continue
// would post an offer the cart no longer has, which the cart refuses or
// prices with terms the person was never shown.
void FinancingOffersPresenter::settleSelection() {
    // Without a list there is nothing to judge the choice by, so it stays as it was.
    if (!financingOffers_) return;
    const auto& offers = financingOffers_->cartOfferDetails.offers;
    // With offers A and B loaded, a choice of C gives way to A, a choice of B stays, and with no
    // choice yet a stored B is taken. An empty list leaves no first offer, so the choice ends
    // empty.
    const std::optional<std::string> first =
        offers.empty() ? std::nullopt : std::optional<std::string>(offers.front().offerID);
    if (selectedOfferID_) {
        if (offersHold(selectedOfferID_)) return;
        selectedOfferID_ = first;
        // The old position belonged to a card that is gone; 0 again means that no card of this
        // list was tapped.
        selectedOfferIndex_ = 0;
        return;
    }
    const auto stored =
        submittedFinancingOffer_ ? submittedFinancingOffer_->financingOfferSelection.offerID : std::nullopt;
    selectedOfferID_ = offersHold(stored) ? stored : first;
}

// --- Taps ------------------------------------------------------------------------------

void FinancingOffersPresenter::selected(const std::shared_ptr<platform::View>& view) {
    // A null view, or one without an id, leaves the earlier choice, its position and the button
    // untouched.
    if (!view) return;
    auto offerID = offerIdBoundTo(*view);
    if (!offerID) return;
    selectedOfferID_ = std::move(offerID);
    selectedOfferIndex_ = view->tag();
    manageContinueButton();
}

// On only for an offer of the shown list, for the same reason.
void FinancingOffersPresenter::manageContinueButton() {
    if (continueButton_) continueButton_->setEnabled(offersHold(selectedOfferID_));
}

void FinancingOffersPresenter::showMoreInfo(platform::GestureRecognizer& sender) {
    // The screen must both take the cart details inputs and be of the named class; if either check
    // fails, the tap opens nothing.
    auto details = Utils::getStoryboardInitialViewController(kCartDetailsStoryboard);
    auto* inputs = dynamic_cast<CartDetailsInputs*>(details.get());
    if (!details || !inputs || !Sales::isKindOf(*details, "CartDetailsViewController")) return;
    auto icon = sender.view();
    // The id comes from the icon itself and not from the current choice, so a person can look into
    // an offer without choosing it.
    auto offerID = icon ? offerIdBoundTo(*icon) : std::nullopt;
    if (!offerID) return;
    // The inputs are set before the push, so the screen has them when it comes up.
    inputs->setDetailType(CartDetailsInputs::DetailsType::offer);
    inputs->setFinancingOfferID(offerID);
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (navigation) navigation->pushViewController(details, true);
}

// One tap, one post, one step: the tap guard holds from the tap until the
// post answered and the flow was asked; the flow's own guard holds the step.
void FinancingOffersPresenter::continueClicked() {
    std::weak_ptr<FinancingOffersPresenter> weak = self();
    // Every path through this block must end in done, directly or through setFinancingOffer; a
    // path that skipped it would leave the tap guard held.
    runGuardedTap(
        kFinancingContinueTap,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) {
                done();
                return;
            }
            // Reported ahead of the checks, so a tap that is then refused is counted too.
            presenter->reportSelectedOfferAnalytics();
            const auto chosen = presenter->selectedOfferID_;
            if (chosen && !presenter->offersHold(chosen)) {
                done();
                return;
            }
            const auto stored = presenter->submittedFinancingOffer_
                                    ? presenter->submittedFinancingOffer_->financingOfferSelection.offerID
                                    : std::nullopt;
            // With A stored, choosing B posts B. Choosing A posts again only while the section is
            // incomplete, and otherwise goes straight on. With nothing stored, any choice differs
            // and is posted; with nothing chosen, no post is made.
            if (chosen && (chosen != stored || presenter->isOfferSectionIncomplete())) {
                presenter->setFinancingOffer(*chosen, std::move(done));
                return;
            }
            presenter->next(SalesFlowNavigation::financingOffers);
            done();
        },
        continueButton_);
}

// Posts the choice, then moves on or shows the error. The entity that was sent is itself kept as
// the stored offer on success, so the next Continue compares against exactly the posted id.
void FinancingOffersPresenter::setFinancingOffer(const std::string& offerID, std::function<void()> done) {
    errorEntity_.reset();
    std::weak_ptr<FinancingOffersPresenter> weak = self();
    auto posted = std::make_shared<rizirara::FinancingOfferSelectionEntity>(offerID);
    rizirara::FinancingOffersInteractor().setFinancingOffer(
        *posted,
        [weak, posted, done] {
            auto presenter = weak.lock();
            if (!presenter) return done();
            // The server holds the choice now: Continue again posts nothing.
            presenter->submittedFinancingOffer_ = posted;
            // The loaded status predates this post and may still call the section incomplete;
            // without the flag a second Continue would post the same offer again.
            presenter->offerPosted_ = true;
            // The step waits until the loading indicator has ended. The presenter may go away
            // meanwhile, so it is locked again, and done stays outside that check.
            presenter->indicateNotLoading([weak, done] {
                if (auto shown = weak.lock()) shown->next(SalesFlowNavigation::financingOffers);
                done();
            });
        },
        [weak, done](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            // The stored offer and the posted flag are left unchanged here, so another Continue
            // with the same choice tries the post again.
            presenter->reportErrorAnalytics(error);
            presenter->indicateNotLoading([weak, error, done] {
                if (auto shown = weak.lock()) shown->handleError(error, shown->viewController(), false);
                done();
            });
        },
        PaymentFormLoads::loadingBlock(appBaseWeak()));
}

// --- Analytics -------------------------------------------------------------------------

std::string FinancingOffersPresenter::pageName() const {
    // The constant is a format completed with the cart type. Page, tap and error reports all take
    // their name from here, which keeps them under one page.
    return StringFormatting::format(offersText(AnalyticsConstants::SalesConstants::PAGE_NAME_FINANCING_OFFERS),
                                    {SalesPresenter::getCartType()});
}

// Three loaded offers are reported as "Offers Presented - 3"; a missing list counts as 0.
void FinancingOffersPresenter::reportPageAnalytics() {
    const auto count = financingOffers_ ? financingOffers_->cartOfferDetails.offers.size() : 0u;
    lowerFunnelPageDisplayedAnalytics(
        AnalyticsDictionary{{offersText(AnalyticsConstants::KeyDefinitions::KEY_APP_FINANCING_OFFERS),
                             "Offers Presented - " + std::to_string(count)}},
        pageName());
}

// The position is that of the last tap, not looked up from the chosen id: tapping the second of
// three cards gives "Offer 2 of 3", while going on with the preselected offer gives "Offer 0 of
// 3".
void FinancingOffersPresenter::reportSelectedOfferAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    const auto count = financingOffers_ ? financingOffers_->cartOfferDetails.offers.size() : 0u;
    trackAction(offersText(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
                offersText(AnalyticsConstants::SalesConstants::ACTION_NAME_SELECTED_OFFER), pageName(),
                AnalyticsDictionary{
                    {offersText(Keys::KEY_APP_SITE_SUBSUBSECTION),
                     offersText(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_CHECKOUT)},
                    {offersText(Keys::KEY_APP_FINANCING_OFFER_SELECTION),
                     "Offer " + std::to_string(selectedOfferIndex_) + " of " + std::to_string(count)}});
}

// Adds this page's name and hands over to the base. The header's using declaration keeps the base
// overloads visible beside this one, which would otherwise hide them.
void FinancingOffersPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    SalesPresenter::reportErrorAnalytics(pageName(), errorEntity);
}

} // namespace veltro
