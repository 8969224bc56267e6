/*
 * Loads the usage screen's data and handles its taps and tracking. Presenting the scene registers
 * the cell, checks authentication and starts three requests under one dispatch group. Their
 * answers land in the presenter's fields, and once all three have left the group, pageLoaded
 * chooses between an error, a refresh view and the built sections. A load pass travels with each
 * request so that a superseded load cannot draw the page, and callbacks hold the presenter weakly
 * so that a pending request does not keep it alive.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingViewModelBuilder.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/TableView.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/Usage/UsageEntity.hpp"
#include "Rizirara/Domain/Usage/UsageLandingInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

namespace {

using Analytics = AnalyticsConstants;

std::string usageSubsection() { return std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_USAGE); }

} // namespace

// The cast is unchecked, which holds because this runs on a UsageLandingPresenter; the result is
// null once the base's weak pointer has expired.
std::shared_ptr<UsageLandingPresenter> UsageLandingPresenter::self() {
    return std::static_pointer_cast<UsageLandingPresenter>(appBaseWeak().lock());
}

// Null when there is no screen or it is of another class, so callers test the result before use.
std::shared_ptr<UsageLandingViewController> UsageLandingPresenter::viewController() const {
    return std::dynamic_pointer_cast<UsageLandingViewController>(viewControllerObject());
}

// The loading indicator over the screen while a load has network work.
rizirara::ShowStatusBlock UsageLandingPresenter::loadingBlock() { return PaymentFormLoads::loadingBlock(appBaseWeak()); }

// --- Loading -----------------------------------------------------------------

void UsageLandingPresenter::presentScene() {
    // Registered before any request starts, so the table knows the reuse identifier by the time
    // rows are displayed.
    setupCells();
    std::weak_ptr<UsageLandingPresenter> weak = self();
    verifyAuthentication([weak] {
        if (auto presenter = weak.lock()) presenter->callApi();
    });
}

void UsageLandingPresenter::setupCells() {
    registerCell(veltroui::SubscriberSelectTableViewCell::kNibName, veltroui::SubscriberSelectTableViewCell::kNibName);
}

void UsageLandingPresenter::registerCell(const std::string& nibName, const std::string& reuseID) {
    // The refresh view can run presentScene again, so the nib is registered only if it does not
    // exist yet. Other nib names get no such help and must be registered beforehand.
    if (!platform::Nib::exists(nibName) && nibName == veltroui::SubscriberSelectTableViewCell::kNibName) {
        veltroui::SubscriberSelectTableViewCell::registerNib();
    }
    auto screen = viewController();
    auto manager = screen ? screen->tableViewManager() : nullptr;
    auto table = manager ? manager->tableView() : nullptr;
    if (table) table->registerNib(nibName, reuseID);
}

void UsageLandingPresenter::reset() {
    // Results of an earlier try must not leak into the next. pageLoaded tests the errors first, so
    // a usageError_ left over from a failed load would fail a retry whose requests all succeeded.
    usageEntity_.reset();
    subscriberError_.reset();
    usageError_.reset();
    subscribers_.reset();
    actionListSections_.clear();
    hideRefreshView();
}

void UsageLandingPresenter::callApi() {
    reset();
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    const auto status = loadingBlock();
    callUsageApi(group, pass, status);
    callSubscribersApi(group, pass, status);
    getActionList(group, pass, status);
    std::weak_ptr<UsageLandingPresenter> weak = self();
    // Runs on the main queue when the group's count is back to zero. Each call below enters the
    // group before starting its request, so an immediate answer cannot bring the notification
    // forward. The page is drawn from the callback of indicateNotLoading, after the indicator has
    // been dealt with.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, pass] {
            if (auto shown = weak.lock()) shown->pageLoaded(pass);
        });
    });
}

// Makes the failure answer shared by the three requests. The member pointer says which field
// receives the error; with a null slot the failure is reported to analytics and not stored, so it
// does not stop the page.
rizirara::FailureBlock UsageLandingPresenter::failureOf(LoadPass pass, std::function<void()> leave,
                                                       std::shared_ptr<ErrorEntity> UsageLandingPresenter::*slot) {
    std::weak_ptr<UsageLandingPresenter> weak = self();
    return answerFor<std::shared_ptr<ErrorEntity>>(
        pass,
        [weak, slot](auto error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // A failure that brings no error still has to count as one: the slot gets an internal
            // error in its place, or pageLoaded would find it empty. Analytics receives the error
            // as it came, which may be null.
            if (slot) (*presenter).*slot = error ? error : PaymentFormLoads::internalError();
            presenter->reportErrorAnalytics(std::string(Analytics::TabLevelConstants::PAGE_NAME_USAGE), error);
        },
        std::move(leave));
}

void UsageLandingPresenter::callUsageApi(platform::DispatchGroup group, LoadPass pass,
                                         rizirara::ShowStatusBlock showStatusBlock) {
    // Entering comes before the request, and both answers carry the same leave, so success and
    // failure alike can balance this one enter. Without that, the group would not finish and the
    // page would stay undrawn.
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<UsageLandingPresenter> weak = self();
    rizirara::UsageLandingInteractor().getUsage(
        answerFor<std::shared_ptr<rizirara::UsageEntity>>(
            pass,
            [weak](auto entity) {
                if (auto presenter = weak.lock()) presenter->usageEntity_ = std::move(entity);
            },
            leave),
        failureOf(pass, leave, &UsageLandingPresenter::usageError_), std::move(showStatusBlock));
}

void UsageLandingPresenter::callSubscribersApi(platform::DispatchGroup group, LoadPass pass,
                                               rizirara::ShowStatusBlock showStatusBlock) {
    // Same pairing as in callUsageApi: one enter here, one leave through whichever answer arrives.
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<UsageLandingPresenter> weak = self();
    rizirara::SubscribersInteractorImpl().getSubscribers(
        answerFor<rizirara::SubscriberEntityList>(
            pass,
            [weak](auto lines) {
                if (auto presenter = weak.lock()) presenter->subscribers_ = std::move(lines);
            },
            leave),
        failureOf(pass, leave, &UsageLandingPresenter::subscriberError_), std::move(showStatusBlock));
}

// Unlike the other two results, this one is not required. reset has emptied the sections, so after
// a failure the builder simply receives an empty list.
void UsageLandingPresenter::getActionList(platform::DispatchGroup group, LoadPass pass,
                                          rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<UsageLandingPresenter> weak = self();
    rizirara::ActionListInteractor().getActionList(
        rizirara::ActionListEntity::ActionListTabTypes::Usage,
        answerFor<std::vector<rizirara::ActionListEntity::Tab::Section>>(
            pass,
            [weak](auto sections) {
                if (auto presenter = weak.lock()) presenter->actionListSections_ = std::move(sections);
            },
            leave),
        // The page goes without its action rows.
        failureOf(pass, leave, nullptr), std::move(showStatusBlock));
}

void UsageLandingPresenter::pageLoaded(LoadPass pass) {
    // If a second load starts while the first is pending, the first one's notification arrives
    // with the older pass and stops here, before it reads fields the second is filling.
    if (!isCurrentLoadPass(pass)) return;
    // When both requests failed, the usage error is the one shown. A failed action list does not
    // appear in this test.
    if (usageError_ || subscriberError_) {
        failLoad(pass, usageError_ ? usageError_ : subscriberError_);
        return;
    }
    // Reached when no error was stored but a result is absent, for example a successful usage
    // answer holding a null entity. The dereferences below depend on this check. Retrying goes
    // through presentScene, so authentication is verified again.
    if (!usageEntity_ || !subscribers_) {
        showDebugMessage("UsageLandingPresenter, Not all errors are captured correctly");
        showRefreshView(&AppBasePresenter::presentScene, "");
        return;
    }
    // Read when the page is built, not when the load began, so the sections follow the subscriber
    // that is current now.
    const std::string subscriberId = rizirara::SubscribersInteractorImpl().getCurrentSubscriberId();
    auto sections =
        UsageLandingViewModelBuilder(self()).build(actionListSections_, *usageEntity_, subscriberId, *subscribers_);
    loadSucceeded(pass);
    if (auto screen = viewController()) screen->displayActionListRow(sections);
}

// --- Taps ----------------------------------------------------------------------

void UsageLandingPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto screen = viewController();
    if (!screen || !item) return;
    ActionHandler::execute(item, screen);
    // Tracked after the action has been started, and matched by the row's id; taps on other rows
    // are not reported here.
    if (item->id == "SUBSCRIBER_MDN") reportMDNSelectAnalytics();
}

// Asks the same handler that selectedItem runs, so both follow one set of rules.
bool UsageLandingPresenter::answers(const veltroui::ListRowItem& item) const { return ActionHandler::answers(item); }

// --- Analytics -----------------------------------------------------------------

void UsageLandingPresenter::reportErrorAnalytics(const std::string& pageName,
                                                 const std::shared_ptr<ErrorEntity>& errorEntity) {
    // The error may be null here, as failureOf passes on what the request gave it.
    trackPage(usageSubsection(), pageName, {}, errorEntity);
}

void UsageLandingPresenter::reportMDNSelectAnalytics() {
    trackAction(usageSubsection(), std::string(Analytics::AccountPreferencesConstants::ACTION_NAME_CLICKED_MDN_SELECTOR),
                std::string(Analytics::TabLevelConstants::PAGE_NAME_USAGE));
}

// Differs from reportAnalytics in the page name and in the sub-subsection, which marks the view as
// account shared and not individual.
void UsageLandingPresenter::reportAnalyticsForSharedUsage() {
    trackPage(usageSubsection(), std::string(Analytics::UsageConstants::PAGE_NAME_USAGE_SHARED),
              {{std::string(Analytics::KeyDefinitions::KEY_APP_SITE_SUBSUBSECTION),
                std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_ACCOUNT_SHARED)}});
}

void UsageLandingPresenter::reportAnalytics() {
    trackPage(usageSubsection(), std::string(Analytics::UsageConstants::PAGE_NAME_UNBILLED_USAGE),
              {{std::string(Analytics::KeyDefinitions::KEY_APP_SITE_SUBSUBSECTION),
                std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_ACCOUNT_INDIVIDUAL)}});
}

} // namespace veltro
