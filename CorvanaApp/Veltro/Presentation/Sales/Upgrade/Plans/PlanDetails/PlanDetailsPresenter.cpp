/*
 * Loads the texts of the plan details page, builds the page once and handles its taps. Each
 * presentation starts a load pass, and both outcomes of the content request meet in one completion
 * that hides the indicator, builds the page and closes the pass. Offer links open as message
 * alerts, and Continue writes the chosen plan and service into the shared shopping session before
 * moving on. Callbacks hold the presenter weakly, so a late answer does nothing once it is gone.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanOffers.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlandetailsViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanFeatureGrid.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

namespace {

using ErrorPtr = std::shared_ptr<ErrorEntity>;
constexpr const char* kPlanDetailsContinueTap = "PlanDetails.Continue";

// Used where a failure brings no error of its own: no record, no plan line, or a failed request
// with a null error.
ErrorPtr planDetailsInternalError() { return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL); }

} // namespace

PlanDetailsPresenter::PlanDetailsPresenter() = default;

std::shared_ptr<PlanDetailsPresenter> PlanDetailsPresenter::self() {
    return std::static_pointer_cast<PlanDetailsPresenter>(appBaseWeak().lock());
}

std::shared_ptr<PlanDetailsViewController> PlanDetailsPresenter::viewController() const {
    return std::dynamic_pointer_cast<PlanDetailsViewController>(viewControllerObject());
}

bool PlanDetailsPresenter::isKindOf(std::string_view className) const {
    return className == "PlanDetailsPresenter" || SalesBasePresenter::isKindOf(className);
}

// Created on first use and then kept, so the features set in buildPage reach the same grid that
// other callers get.
std::shared_ptr<PlanFeatureGrid> PlanDetailsPresenter::featureGrid() {
    if (!featureGrid_) featureGrid_ = std::make_shared<PlanFeatureGrid>();
    return featureGrid_;
}

void PlanDetailsPresenter::presentScene() {
    const LoadPass pass = beginLoadPass();
    auto screen = viewController();
    // Without a record there is no page to give texts to: the error closes
    // the screen, and the texts are not asked for.
    if (!screen || !screen->planDetailsViewModel()) {
        failLoad(pass, planDetailsInternalError(), true);
        reportErrorAnalytics(planDetailsInternalError());
        return;
    }
    std::weak_ptr<PlanDetailsPresenter> weak = self();
    // The page waits for the texts (served from the cache after the wall), so
    // its titles and Continue are never built empty; the indicator goes first.
    const auto settled = [weak, pass](ErrorPtr error) {
        // The presenter is locked again and the pass checked inside the inner block, because by
        // the time the indicator is gone the presenter may have been released or a newer pass
        // begun. The page is built on failure too, before the error is reported.
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, pass, error] {
            auto shown = weak.lock();
            if (!shown || !shown->isCurrentLoadPass(pass)) return;
            shown->buildPage();
            if (error) {
                shown->failLoad(pass, error, true);
            } else {
                shown->loadSucceeded(pass);
            }
        });
    };
    // Both answers end in settled, where a null error means success. A failure that arrives
    // without an error is therefore given the internal one, or it would count as a success.
    rizirara::SalesContentInteractorImpl().getNewDeviceContent(
        answerFor<std::shared_ptr<rizirara::NewDeviceContent>>(
            pass,
            [weak, settled](std::shared_ptr<rizirara::NewDeviceContent> content) {
                // Stored before settled runs, so the content is in place when the page is built.
                if (auto presenter = weak.lock()) presenter->aemContentEntity_ = std::move(content);
                settled(nullptr);
            }),
        answerFor<ErrorPtr>(pass, [settled](ErrorPtr error) { settled(error ? error : planDetailsInternalError()); }),
        PaymentFormLoads::loadingBlock(appBaseWeak()));
}

void PlanDetailsPresenter::buildPage() {
    // Later presentations load again but stop here, so the builder runs once and the page view is
    // reported once. The flag is set only after the record is found, so a call without one does
    // not use up the single build.
    if (pageBuilt_) return;
    auto screen = viewController();
    if (!screen || !screen->planDetailsViewModel()) return;
    pageBuilt_ = true;
    const auto& record = *screen->planDetailsViewModel();
    // A plan with an add-on shows the service's bullets, any other plan its own icons. A missing
    // list becomes an empty one.
    if (screen->isPlanWithAddon()) {
        featureGrid()->setFeatures(PlanFeatureGrid::features(record.serviceBasicBullets.value_or(
            std::vector<PlanDetailsViewModel::BasicBullet>{})));
    } else {
        featureGrid()->setFeatures(PlanFeatureGrid::features(
            record.planIcons.value_or(std::vector<std::shared_ptr<PlanDetailsViewModel::PlanIcon>>{})));
    }
    PlandetailsViewModelBuilder(self(), record).build();
    reportAnalytics();
}

// The link encodes a position in the plan's offers. With two offers, 0 and 1 pass the bounds check
// and 2 is ignored. The result is false on every path, so the text view does not open the link
// itself.
bool PlanDetailsPresenter::textViewShouldInteractWithURL(platform::TextView&, const std::string& link) {
    auto screen = viewController();
    const auto index = PlanOffers::indexOf(link);
    if (!screen || !screen->plan() || !index) return false;
    const auto offers = PlanOffers::of(*screen->plan());
    if (*index >= offers.size()) return false;
    const auto& offer = offers[*index];
    // Shown as the texts they are: nothing in them is read as markup.
    auto message = StyledText::getAttributedText(offer.description, ornamentable::FontStyle::Body1);
    // With both texts, the legal one follows the description after two line breaks; alone, it
    // becomes the whole message without leading breaks. If both are empty, no alert appears.
    if (!offer.legalese.empty()) {
        auto legal = StyledText::getAttributedText(offer.legalese, ornamentable::FontStyle::Legal);
        if (offer.description.empty()) {
            message = legal;
        } else {
            message.append(Utils::getNewLines(2));
            message.append(legal);
        }
    }
    if (!message.empty()) showMessageAlert(std::optional<platform::AttributedString>(message));
    return false;
}

// Every path calls done, early exits included, so that runGuardedTap learns that the tap has been
// dealt with.
void PlanDetailsPresenter::continueClicked() {
    std::weak_ptr<PlanDetailsPresenter> weak = self();
    runGuardedTap(
        kPlanDetailsContinueTap,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            auto screen = presenter->viewController();
            // The check for an empty list also protects the front() call below.
            if (!screen || !screen->plan() || screen->plan()->planDetails.linesDetail.empty()) {
                presenter->handleError(planDetailsInternalError(), screen);
                return done();
            }
            auto session = rizirara::ShoppingEntity::shared();
            session->planID = screen->plan()->planDetails.linesDetail.front().planSOCSKU;
            // Cleared first so that a service from an earlier choice does not stay with this plan;
            // the list ends with one entry or none. The session is complete before next() is
            // called.
            session->planServices.clear();
            if (screen->serviceSOCSKU()) session->planServices.push_back(*screen->serviceSOCSKU());
            presenter->next(SalesFlowNavigation::planDetail);
            done();
        },
        continueButton_);
}

// The shop flow is filled into the page name, as an empty string when there is none. Page and
// error reports share this name.
std::string PlanDetailsPresenter::pageName() const {
    return StringFormatting::format(std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_PLAN_DETAILS),
                                    {getShopFlow().value_or("")});
}

void PlanDetailsPresenter::reportAnalytics() { upperFunnelPageDisplayedAnalytics(std::nullopt, pageName()); }

void PlanDetailsPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    SalesPresenter::reportErrorAnalytics(pageName(), errorEntity);
}

} // namespace veltro
