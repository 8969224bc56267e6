/*
 * Drives the confirmation scene from its first rows to the OK button. presentScene() builds the
 * fixed rows and passes them through the self-help load, so that a successful answer displays both
 * sections in one go. A load pass taken before the request ties each answer to the load that asked
 * for it. The callbacks hold the presenter weakly and do nothing to a screen that has gone. The
 * screen is looked up anew at each use and tested for null.
 */
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Confirmation/ZidizadeExperienceConfirmationPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Confirmation/ZidizadeExperienceConfirmationViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Confirmation/ZidizadeExperienceConfirmationViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "Rizirara/Domain/ReportAnIssue/IssueConfirmation/IssueConfirmationInteractor.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

namespace veltro {

namespace {

using ConfirmationAnalytics = AnalyticsConstants;

// Success and failure tracking both take their subsection from here, so the two reports stay
// grouped together.
std::string confirmationSubsection() { return std::string(ConfirmationAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SUPPORT); }

} // namespace

ZidizadeExperienceConfirmationPresenter::ZidizadeExperienceConfirmationPresenter()
    : issueConfirmationIntercator_(std::make_shared<rizirara::IssueConfirmationInteractor>()) {}

// Gives null when no controller is attached or when it is of another type, so callers have to test
// the result.
std::shared_ptr<ZidizadeExperienceConfirmationViewController> ZidizadeExperienceConfirmationPresenter::viewController()
    const {
    return std::dynamic_pointer_cast<ZidizadeExperienceConfirmationViewController>(viewControllerObject());
}

void ZidizadeExperienceConfirmationPresenter::presentScene() {
    // The base keeps only a weak pointer to this object. Locking it gives the builder a shared
    // pointer, from which the OK row takes a weak one of its own.
    auto self = std::static_pointer_cast<ZidizadeExperienceConfirmationPresenter>(appBaseWeak().lock());
    getActionListItem(ZidizadeExperienceConfirmationViewModelBuilder().build(self));
    // The report was sent whatever the self-help rows do: the thanks is told.
    if (auto screen = viewController()) screen->tellResult(getLocalizedString("ReportIssue.Thanks.Message"));
}

// The interactor gets three callbacks: one for the links, one for a failure and one that wraps the
// start of the work in the loading indicator. The rows are captured by value, since the caller's
// vector is gone by the time the answer arrives.
void ZidizadeExperienceConfirmationPresenter::getActionListItem(
    const std::vector<std::shared_ptr<veltroui::ListRowItem>>& listRowItems) {
    // The pass has to be taken before the request goes out, because both answers are bound to it.
    const LoadPass pass = beginLoadPass();
    std::weak_ptr<ZidizadeExperienceConfirmationPresenter> weak =
        std::static_pointer_cast<ZidizadeExperienceConfirmationPresenter>(appBaseWeak().lock());
    issueConfirmationIntercator_->getExtraSelfHelp(
        answerFor<std::vector<std::shared_ptr<rizirara::ActionListItem>>>(
            pass,
            [weak, pass, listRowItems](std::vector<std::shared_ptr<rizirara::ActionListItem>> items) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // The rows are shown from inside the block given to indicateNotLoading(), so the
                // indicator's removal comes first. The presenter is captured weakly again, because
                // the block may outlive this callback.
                presenter->indicateNotLoading([weak, pass, listRowItems, items] {
                    auto shown = weak.lock();
                    // A newer load may have begun before this block runs. Its pass is then the
                    // current one, and these older rows are dropped without being displayed or
                    // tracked.
                    if (!shown || !shown->isCurrentLoadPass(pass)) return;
                    shown->loadSucceeded(pass);
                    // The fixed rows stay first. With no links the second section is still passed,
                    // holding no rows, so the section count is two either way.
                    std::vector<veltroui::ListRowSection> sections{
                        veltroui::ListRowSection("", listRowItems),
                        veltroui::ListRowSection("", ZidizadeExperienceConfirmationViewModelBuilder().buildActionList(items))};
                    shown->reportAnalytics();
                    if (auto screen = shown->viewController()) screen->displayActionList(sections);
                });
            }),
        answerFor<std::shared_ptr<ErrorEntity>>(pass,
                                                [weak, pass](std::shared_ptr<ErrorEntity> error) {
                                                    auto presenter = weak.lock();
                                                    if (!presenter) return;
                                                    presenter->indicateNotLoading([weak, pass, error] {
                                                        // The pass goes along with the error, so the failure
                                                        // is charged to the load that produced it.
                                                        if (auto shown = weak.lock()) shown->failLoad(pass, error, true);
                                                    });
                                                    // This call stands outside the block above, so the
                                                    // failure is tracked without waiting for the block
                                                    // to run. It goes under the report page's name,
                                                    // while a success goes under the confirmation's.
                                                    presenter->reportErrorAnalytics(
                                                        std::string(ConfirmationAnalytics::SupportConstants::PAGE_NAME_REPORT_ISSUE),
                                                        error);
                                                }),
        [weak](std::function<void()> work) {
            if (auto presenter = weak.lock()) {
                presenter->indicateLoading(getLocalizedString("Usage.Processing"), false, nullptr, std::move(work));
            } else if (work) {
                work();
            }
        });
}

void ZidizadeExperienceConfirmationPresenter::okTapped() {
    resetTabs();
    setSupportLandingPage();
    openBusinessChat();
}

// Opens the chat only when the screen's query parameters hold the key "source" with exactly the
// value "ABC". For example, source=ABC opens it, while source=abc, another value or no parameters
// at all leave this a no-op.
void ZidizadeExperienceConfirmationPresenter::openBusinessChat() {
    auto screen = viewController();
    const auto& parameters = screen ? screen->actionHandlerQueryParameters() : std::nullopt;
    if (!parameters) return;
    if (auto source = parameters->find("source"); source != parameters->end() && source->second == "ABC") {
        VeltroCommonUtils::openToAppleBusinessChat();
    }
}

// The action handler needs a screen to act on, so a tap that arrives after the screen has gone is
// ignored.
void ZidizadeExperienceConfirmationPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto screen = viewController()) ActionHandler::execute(item, screen);
}

// Asks the same handler that selectedItem() runs, which keeps the rows offered as tappable in step
// with those that do something.
bool ZidizadeExperienceConfirmationPresenter::answers(const veltroui::ListRowItem& item) const { return ActionHandler::answers(item); }

// Called once the links have loaded, just before they are displayed, and not when the scene is
// first presented.
void ZidizadeExperienceConfirmationPresenter::reportAnalytics() {
    trackPage(confirmationSubsection(), std::string(ConfirmationAnalytics::SupportConstants::PAGE_NAME_REPORT_ISSUE_CONFIRMATION));
}

void ZidizadeExperienceConfirmationPresenter::reportErrorAnalytics(const std::string& pageName,
                                                                   const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(confirmationSubsection(), pageName, {}, errorEntity);
}

} // namespace veltro
