/*
 * Loads the plan offers, decides which page shows them and takes the chosen plan into the shopping
 * session. callAPI() starts a load pass whose requests share one dispatch group: the plans,
 * followed by the descriptions their ids call for, and the device pages' texts. Once all have
 * answered, assemble() shows an error, replaces the wall with the details page for a single offer,
 * or builds the wall. From there planSelected() marks a card, continueClicked() stores its plan
 * and service and moves on, and openPlanDetailsPage() hands a record from createPlanViewModel() to
 * the details screen.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/PlanDetails/PlanDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanView.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansContentEntity.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

namespace {

using ErrorPtr = std::shared_ptr<ErrorEntity>;
constexpr const char* kPlanWallContinueTap = "SalesPlans.Continue";
constexpr const char* kPlanWallDetailsTap = "SalesPlans.Details";

} // namespace

SalesPlansPresenter::SalesPlansPresenter() = default;

std::shared_ptr<SalesPlansPresenter> SalesPlansPresenter::self() {
    return std::static_pointer_cast<SalesPlansPresenter>(appBaseWeak().lock());
}

std::shared_ptr<SalesPlansViewController> SalesPlansPresenter::viewController() const {
    return std::dynamic_pointer_cast<SalesPlansViewController>(viewControllerObject());
}

bool SalesPlansPresenter::isKindOf(std::string_view className) const {
    return className == "SalesPlansPresenter" || SalesBasePresenter::isKindOf(className);
}

// A plan needs at least one line: the details page takes its descriptions and offers from the
// first one.
bool SalesPlansPresenter::isOffered(const Plan& plan) { return !plan.planDetails.linesDetail.empty(); }

// --- Loads ----------------------------------------------------------------------------

void SalesPlansPresenter::presentScene() { callAPI(); }

void SalesPlansPresenter::callAPI() {
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // Must come before the requests, because assemble() takes any error left here as a failure of
    // this pass.
    errorEntity_.reset();
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    getPlans(group, pass, status);
    getAemContent(group, pass, status);
    std::weak_ptr<SalesPlansPresenter> weak = self();
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        // Checked here and again once the indicator is hidden, since a newer pass may begin
        // between the two and must not be assembled from an older one's callback.
        if (!presenter || !presenter->isCurrentLoadPass(pass)) return;
        presenter->indicateNotLoading([weak, pass] {
            auto shown = weak.lock();
            if (shown && shown->isCurrentLoadPass(pass)) shown->assemble(pass);
        });
    });
}

void SalesPlansPresenter::getPlans(platform::DispatchGroup group, LoadPass pass,
                                   rizirara::ShowStatusBlock showStatusBlock) {
    // Covers the plans request itself. The descriptions take a second enter of their own further
    // down, once the plans are known.
    group.enter();
    std::weak_ptr<SalesPlansPresenter> weak = self();
    rizirara::SalesPlansInteractorImpl().getPlans(
        answerFor<std::shared_ptr<rizirara::SalesPlansEntity>>(
            pass,
            [weak, pass, group, showStatusBlock](std::shared_ptr<rizirara::SalesPlansEntity> plans) mutable {
                auto presenter = weak.lock();
                // Nothing has been entered for the descriptions at this point, so leaving early
                // keeps the outer group balanced.
                if (!presenter) return;
                presenter->plansEntity_ = std::move(plans);
                // The first group ends only once the descriptions have answered too.
                platform::DispatchGroup descriptions;
                // Entered before the descriptions are requested, so the outer group cannot run
                // empty between the plans' answer and theirs.
                group.enter();
                presenter->getPlansContent(descriptions, pass, showStatusBlock);
                presenter->getServicesContent(descriptions, pass, showStatusBlock);
                // Also needed when there is nothing to describe: both calls above may return
                // without entering `descriptions`, and the outer group still waits for this leave.
                descriptions.notify(platform::DispatchQueue::main(), [group]() mutable { group.leave(); });
            },
            [group]() mutable { group.leave(); }),
        keepIn(pass, &SalesPlansPresenter::errorEntity_, group),
        std::move(showStatusBlock));
}

void SalesPlansPresenter::getAemContent(platform::DispatchGroup group, LoadPass pass,
                                        rizirara::ShowStatusBlock showStatusBlock) {
    // The pass's error was cleared as it began, before the plans were asked
    // for: cleared again here, a plans failure that answered at once would be
    // lost and the wall assembled as if the plans had come.
    group.enter();
    rizirara::SalesContentInteractorImpl().getNewDeviceContent(
        keepIn(pass, &SalesPlansPresenter::aemContentEntity_, group),
        keepIn(pass, &SalesPlansPresenter::errorEntity_, group),
        std::move(showStatusBlock));
}

void SalesPlansPresenter::getPlansContent(platform::DispatchGroup group, LoadPass pass,
                                          rizirara::ShowStatusBlock showStatusBlock) {
    if (!plansEntity_) return;
    std::vector<std::string> ids;
    for (const auto& plan : plansEntity_->plans) {
        // Plans with add-ons are described by their services' texts in getServicesContent(), so
        // their lines are not asked for here. A plan without add-ons and with two lines adds two
        // ids.
        if (plan.planWithAddOns && !plan.planWithAddOns->empty()) continue;
        for (const auto& line : plan.planDetails.linesDetail) ids.push_back(line.planSOCSKU);
    }
    // Returns before entering the group, so there is no leave to wait for.
    if (ids.empty()) return;
    group.enter();
    rizirara::SalesContentInteractorImpl().getPlansContent(
        ids, keepIn(pass, &SalesPlansPresenter::plansContentEntity_, group),
        keepIn(pass, &SalesPlansPresenter::errorEntity_, group),
        std::move(showStatusBlock));
}

void SalesPlansPresenter::getServicesContent(platform::DispatchGroup group, LoadPass pass,
                                             rizirara::ShowStatusBlock showStatusBlock) {
    if (!plansEntity_) return;
    std::vector<std::string> ids;
    for (const auto& plan : plansEntity_->plans) {
        if (!plan.planWithAddOns) continue;
        // One id per add-on offer: two plans with two offers each ask for four, and a service
        // found in both is listed twice.
        for (const auto& offer : *plan.planWithAddOns) ids.push_back(offer.service.serviceSOCSKU);
    }
    if (ids.empty()) return;
    group.enter();
    // Without the service texts the cards are still shown, without their extras.
    rizirara::SalesContentInteractorImpl().getServiceContent(
        ids, keepIn(pass, &SalesPlansPresenter::serviceContentEntity_, group),
        [group](ErrorPtr) mutable { group.leave(); }, std::move(showStatusBlock));
}

void SalesPlansPresenter::assemble(LoadPass pass) {
    // Comes first: a single stored error fails the load, even if the plans themselves arrived.
    if (errorEntity_) {
        failLoad(pass, errorEntity_, true);
        reportErrorAnalytics(errorEntity_);
        return;
    }
    // The pointers refer into plansEntity_->plans, so they are good only while that entity stays
    // in place.
    std::vector<const Plan*> offered;
    if (plansEntity_) {
        for (const auto& plan : plansEntity_->plans) {
            if (isOffered(plan)) offered.push_back(&plan);
        }
    }
    if (offered.empty()) {
        failLoad(pass, std::make_shared<ErrorEntity>(ErrorConstants::error_UNKNOWN), true);
        return;
    }
    loadSucceeded(pass);
    const auto& first = *offered.front();
    const std::size_t addOns = first.planWithAddOns ? first.planWithAddOns->size() : 0;
    // Add-on offers of one plan count as separate choices. One plan with no add-on or with one
    // goes straight to its details; one plan with two add-ons, or two plans, gets the wall.
    if (offered.size() == 1 && addOns < 2) {
        // One offer: its details page takes the wall's place.
        const Plan plan = first;
        if (addOns == 1) {
            auto [record, service] = createPlanViewModel(plan.planWithAddOns->front());
            openPlanDetailsPage(plan, record, service, true);
        } else {
            openPlanDetailsPage(plan, createPlanViewModel(plan), std::nullopt, true);
        }
        return;
    }
    viewModelBuilder_ = std::make_shared<SalesPlansViewModelBuilder>(self(), plansEntity_);
    viewModelBuilder_->build();
    // Reached only when the wall is really shown; a single offer returns above without reporting
    // this page.
    reportAnalytics();
}

// --- Picks and Continue ------------------------------------------------------------

void SalesPlansPresenter::planSelected(const std::shared_ptr<PlanView>& card) {
    if (!card) return;
    // The picked card shows whole, also one a person tapped at its visible edge.
    if (auto wall = viewController()) {
        if (auto scroll = wall->scrollView()) scroll->scrollToShow(card);
    }
    auto previous = currentSelectedPlanView();
    // A second tap on the picked card leaves the marks alone, yet still enables Continue and is
    // tracked. The old card is unmarked first, so two cards are never marked together.
    if (previous != card) {
        if (previous) previous->setIsCurrentSelectedPlan(false);
        card->setIsCurrentSelectedPlan(true);
        currentSelectedPlanView_ = card;
    }
    if (continueButton_) continueButton_->setEnabled(true);
    trackPlansAction();
}

void SalesPlansPresenter::cancelClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

void SalesPlansPresenter::continueClicked() {
    std::weak_ptr<SalesPlansPresenter> weak = self();
    runGuardedTap(
        kPlanWallContinueTap,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            // Each way out of this block calls done(), which tells runGuardedTap() that the tap is
            // finished.
            if (!presenter) return done();
            auto card = presenter->currentSelectedPlanView();
            // Without a picked card that names its plan there is nothing to store, so the session
            // stays untouched and an internal error is shown.
            if (!card || !card->planSOCSKU) {
                presenter->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL),
                                       presenter->viewController());
                return done();
            }
            auto session = rizirara::ShoppingEntity::shared();
            session->planID = card->planSOCSKU;
            // Emptied first so that a service from an earlier pick doesn't stay with the new plan;
            // a card without a service leaves the list empty.
            session->planServices.clear();
            if (card->serviceSOCSKU) session->planServices.push_back(*card->serviceSOCSKU);
            presenter->next(SalesFlowNavigation::planWall);
            done();
        },
        continueButton_);
}

// --- Plan details ------------------------------------------------------------------

std::pair<PlanDetailsViewModel, std::string> SalesPlansPresenter::createPlanViewModel(
    const PlanWithAddon& planWithAddon) const {
    PlanDetailsViewModel record;
    record.planName = planWithAddon.planWithSocName;
    record.basePrice = planWithAddon.planWithSocBasePrice;
    record.finalPrice = planWithAddon.planWithSocFinalPrice;
    const auto content =
        serviceContentEntity_ ? serviceContentEntity_->getContent(planWithAddon.service.serviceSOCSKU) : std::nullopt;
    // Without service content the record has just the name and prices. The service's own id is
    // returned all the same, so the details page can still hand it on.
    if (content) {
        const auto& values = content->productLevelData.values;
        record.bundledExtraTitle = values.serviceBundleExtraTitle;
        record.bundledExtraImage = values.serviceBundleExtraImage;
        record.serviceBasicBullets = values.serviceBasicBullets;
        record.serviceBullets = values.serviceBullets;
    }
    return {std::move(record), planWithAddon.service.serviceSOCSKU};
}

PlanDetailsViewModel SalesPlansPresenter::createPlanViewModel(const Plan& plan) const {
    PlanDetailsViewModel record;
    record.planName = plan.planDetails.planName;
    record.basePrice = plan.planDetails.totalBasePrice;
    record.finalPrice = plan.planDetails.totalFinalPrice;
    // Only the first line's description is used, also for a plan with several lines. If it is
    // missing, the icons and short description stay unset and the page still has its name and
    // prices.
    if (plansContentEntity_ && !plan.planDetails.linesDetail.empty()) {
        if (auto content = plansContentEntity_->getPlanDetails(plan.planDetails.linesDetail.front().planSOCSKU)) {
            record.planIcons = content->productLevelData.values.planIconBullets;
            record.planShortDescription = content->productLevelData.values.shortDescription;
        }
    }
    return record;
}

void SalesPlansPresenter::openPlanDetailsPage(const Plan& plan, const PlanDetailsViewModel& planDetailsViewModel,
                                              const std::optional<std::string>& serviceSOCSKU, bool popCurrentVC) {
    std::weak_ptr<SalesPlansPresenter> weak = self();
    // The plan, record and service are captured by value, because the callers pass locals that may
    // be gone if the block runs later. The presenter is held weakly and looked up again inside.
    runGuardedTap(kPlanWallDetailsTap, [weak, plan, planDetailsViewModel, serviceSOCSKU, popCurrentVC](
                                   std::function<void()> done) {
        auto presenter = weak.lock();
        auto wall = presenter ? presenter->viewController() : nullptr;
        auto details = std::dynamic_pointer_cast<PlanDetailsViewController>(
            Utils::getStoryboardInitialViewController(PlanDetailsViewController::kStoryboard));
        if (!wall || !details) return done();
        // All three are set before the screen is pushed, since its presenter starts laying out the
        // page as soon as the view has loaded.
        details->setPlanDetailsViewModel(planDetailsViewModel);
        details->setPlan(plan);
        details->setServiceSOCSKU(serviceSOCSKU);
        // True when the details page stands in for the wall, so going back doesn't lead to a wall
        // that was never filled. Otherwise the wall stays beneath the details.
        if (popCurrentVC) {
            Utils::popCurrentAndPushNewViewController(details, wall);
        } else if (auto navigation = wall->navigationController()) {
            navigation->pushViewController(details, true);
        }
        done();
    });
}

// --- Analytics -------------------------------------------------------------------------

std::string SalesPlansPresenter::pageName() const {
    // The shop flow fills the placeholder in the page name; without a flow an empty text goes in.
    return StringFormatting::format(std::string(AnalyticsConstants::SalesConstants::PAGE_NAME_PLAN_WALL),
                                    {getShopFlow().value_or("")});
}

void SalesPlansPresenter::reportAnalytics() { upperFunnelPageDisplayedAnalytics(std::nullopt, pageName()); }

void SalesPlansPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    SalesPresenter::reportErrorAnalytics(pageName(), errorEntity);
}

void SalesPlansPresenter::trackPlansAction() {
    // Sent under the same page name as the page report, so that the pick can be matched to the
    // wall it was made on.
    trackUpperFunnelActionAnalytics(
        std::nullopt,
        StringFormatting::format(std::string(AnalyticsConstants::SalesConstants::ACTION_PLAN_SELECTED),
                                 {getShopFlow().value_or("")}),
        pageName());
}

} // namespace veltro
