/*
 * Runs the form on which a person reports how the network performs: it loads the ratings and the
 * poor-experience issues, records what is picked, and turns the picks into one report to send.
 * presentScene starts a load pass, getIssues fills the two lists, and pageLoaded has the view
 * builder draw the form. Taps on rows, answers from the map and the comment field then change the
 * stored choices. report() is the one test of a complete form, used both to enable Continue and to
 * send. Asynchronous callbacks hold the presenter weakly and lock it before use.
 */
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperiencePresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Confirmation/ZidizadeExperienceConfirmationViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperienceViewBuilder.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperienceViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/Care/CareContentInteractor.hpp"
#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"
#include "Rizirara/Domain/ReportAnIssue/ZidizadeExperienceInteractor.hpp"
#include "VeltroCommon/Domain/Errors/SupportIssueError.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

namespace {

using ExperienceAnalytics = AnalyticsConstants;

std::string experienceSubsection() { return std::string(ExperienceAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_SUPPORT); }
std::string experienceReportPage() { return std::string(ExperienceAnalytics::SupportConstants::PAGE_NAME_REPORT_ISSUE); }
std::string experienceProblemPage() { return std::string(ExperienceAnalytics::SupportConstants::PAGE_NAME_REPORT_ISSUE_PROBLEM); }

// Gives the interactor a block that hands its work to indicateLoading, so loading and submitting
// show the same progress text. If the presenter is gone the work still runs, without an indicator:
// dropping it would leave the group or the tap that waits for its answer unfinished.
rizirara::ShowStatusBlock experienceLoadingIndicator(std::weak_ptr<ZidizadeExperiencePresenter> presenter) {
    return [presenter = std::move(presenter)](std::function<void()> work) {
        if (auto shown = presenter.lock()) {
            shown->indicateLoading(getLocalizedString("Usage.Processing"), false, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
}

} // namespace

// Defined here because the header only forward-declares the view builder, and destroying the
// unique_ptr to it needs the complete type.
ZidizadeExperiencePresenter::ZidizadeExperiencePresenter() = default;
ZidizadeExperiencePresenter::~ZidizadeExperiencePresenter() = default;

// Callbacks capture this instead of the raw pointer. A failed lock gives a null cast and so an
// empty weak pointer, which callers meet as a null lock().
std::weak_ptr<ZidizadeExperiencePresenter> ZidizadeExperiencePresenter::weakSelf() {
    return std::static_pointer_cast<ZidizadeExperiencePresenter>(appBaseWeak().lock());
}

// Null when there is no screen or it is of another type, so the result has to be checked before it
// is used.
std::shared_ptr<ZidizadeExperienceViewController> ZidizadeExperiencePresenter::viewController() const {
    return std::dynamic_pointer_cast<ZidizadeExperienceViewController>(viewControllerObject());
}

// Made at first use and then kept. The builder refers back to this presenter, which owns it, and
// it caches the comment cell, so replacing it would lose the typed text on screen.
ZidizadeExperienceViewBuilder& ZidizadeExperiencePresenter::viewBuilder() {
    if (!viewBuilder_) viewBuilder_ = std::make_unique<ZidizadeExperienceViewBuilder>(*this);
    return *viewBuilder_;
}

// Kept once read, because the text has two uses: it is the line shown under the map row and the
// marker by which usesDevicePosition() recognises the current location chosen on the map.
const std::string& ZidizadeExperiencePresenter::currentLocation() {
    if (!currentLocation_) currentLocation_ = getLocalizedString("ReportIssue.CurrentLocation");
    return *currentLocation_;
}

// --- Loading ---

void ZidizadeExperiencePresenter::presentScene() {
    // Only what the load supplies is cleared. The rating or issue, the map's place and the comment
    // stay, so a reappearing form shows them again.
    errorEntity_.reset();
    location_ = Utils::getLocationIfAuthorized();
    poorExperienceIssues_.reset();
    experienceQuality_.reset();
    // The pass goes with the answers and with the final callback, so that pageLoaded can drop a
    // load that a newer appearance has replaced.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    auto weak = weakSelf();
    // Has to come before notify: getIssues enters the group before it returns, and a group that
    // nobody has entered would notify at once, with no lists loaded.
    getIssues(group, pass, experienceLoadingIndicator(weak));
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The form is drawn from the callback of indicateNotLoading, not beside it, so the
        // indicator is dealt with first. The presenter is locked again because it may have gone in
        // between.
        presenter->indicateNotLoading([weak, pass] {
            if (auto shown = weak.lock()) shown->pageLoaded(pass);
        });
    });
}

// Last step of a load. A stale pass stops first, then an error goes to failLoad, and the form is
// built only with both lists at hand.
void ZidizadeExperiencePresenter::pageLoaded(LoadPass pass) {
    if (!isCurrentLoadPass(pass)) return;
    if (errorEntity_) {
        failLoad(pass, errorEntity_, true);
        return;
    }
    if (!experienceQuality_ || !poorExperienceIssues_) return;
    // The pass is marked as loaded before the form is drawn, and the page view is tracked last, so
    // a failed load does not count as a normal view here.
    loadSucceeded(pass);
    viewBuilder().build();
    reportAnalytics();
}

void ZidizadeExperiencePresenter::getIssues(platform::DispatchGroup group, LoadPass pass,
                                            rizirara::ShowStatusBlock showStatusBlock) {
    // Matched by one leave, given along with both the content and the error answer. A path that
    // ended without it would keep the group's notify from running.
    group.enter();
    auto weak = weakSelf();
    rizirara::CareContentInteractor().getIssues(
        answerFor<std::shared_ptr<rizirara::ZidizadeContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::ZidizadeContentEntity> content) {
                auto presenter = weak.lock();
                // With no content both lists stay unset, which pageLoaded reads as nothing to
                // build.
                if (!presenter || !content) return;
                presenter->poorExperienceIssues_ = content->getPoorExperienceIssues();
                presenter->experienceQuality_ = content->getExperienceQuality();
            },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // The error is stored for pageLoaded, which shows it after the group is done, but
                // it is tracked right here.
                presenter->errorEntity_ = error;
                presenter->reportErrorAnalytics(error);
            },
            [group]() mutable { group.leave(); }),
        std::move(showStatusBlock));
}

// --- Choices ---

bool ZidizadeExperiencePresenter::usesDevicePosition() {
    // An unset subtitle equals no string, so the map row without an answer counts as a map place.
    // Example: map row chosen and subtitle equal to currentLocation() gives true; the same row
    // with a street address gives false.
    return isLocationFromGPS_ || mapAddressSubtitle_ == currentLocation();
}

// Takes the enabled state from report() itself, so Continue cannot be on while submitClicked would
// find nothing to send. To be called after a change to the rating or issue, or to the place.
void ZidizadeExperiencePresenter::updateSubmitButton() {
    auto button = submitButton();
    if (!button) return;
    const bool complete = report() != nullptr;
    button->setEnabled(complete);
    // Off, Continue says what it waits for: a person who cannot see it greyed learns it there.
    std::string missing;
    if (!complete) {
        // Repeats the place conditions of report() and has to change with them. For the device a
        // position is enough; a place from the map needs its position, its line and its address.
        const bool placed = usesDevicePosition() ? location_.has_value()
                                                  : mapLocation_.has_value() && mapAddressSubtitle_.has_value() &&
                                                        addressFromMap_.has_value();
        // Once the place is complete, the missing issue code is the sole reason left for report()
        // to be null. Example: a rating chosen and the map row tapped, but no answer from the map
        // yet, gives NeedsPlace.
        missing = !placed ? (reportingIssueCode_ ? "ReportIssue.Continue.NeedsPlace" : "ReportIssue.Continue.NeedsPlaceAndExperience")
                          : "ReportIssue.Continue.NeedsExperience";
    }
    // A complete form clears the reason, so an earlier one does not stay on the enabled button.
    button->setDisabledReason(missing.empty() ? std::string() : getLocalizedString(missing));
}

void ZidizadeExperiencePresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item) return;
    const std::string& id = item->id;
    // Tested before the ratings, because Poor can be an entry of that list too and would otherwise
    // be stored as the answer itself. No code is set here: the sheet sets it once an issue is
    // picked, and a cancelled sheet leaves the earlier choice standing.
    if (id == kPoorRow) {
        viewBuilder().displayIssues();
        reportPoorIssuesAnalytics();
    } else if (isExperienceQuality(id)) {
        // Replaces a poor-experience issue picked before, since ratings and issues share this one
        // field. The list is refilled to move the tick.
        reportingIssueCode_ = id;
        viewBuilder().populatePerformanceTableView();
    } else if (id == kMapRow) {
        // Set before the map opens, so the map row is the choice even if the map gives no answer.
        // Continue then stays off unless an earlier map answer is still stored.
        isLocationFromGPS_ = false;
        if (auto screen = viewController()) screen->performMapSegue();
    } else if (id == kGpsRow) {
        isLocationFromGPS_ = true;
        // Going back to the device drops the map's place whole, so tapping the map row later does
        // not bring the old address back.
        addressFromMap_.reset();
        mapLocation_.reset();
        mapAddressSubtitle_.reset();
        location_ = Utils::getLocationIfAuthorized();
        viewBuilder().populateLocationTableView();
    }
    // Runs after the branches above, so a tap on a row also ends the typing. The sheet's pick
    // comes later and updates the button through populatePerformanceTableView.
    dismissTextView();
    updateSubmitButton();
}

// Has to name the same ids as the branches of selectedItem. Ratings are recognised only while
// their list is loaded.
bool ZidizadeExperiencePresenter::answers(const veltroui::ListRowItem& item) const {
    return item.id == kPoorRow || isExperienceQuality(item.id) || item.id == kMapRow || item.id == kGpsRow;
}

// Sets the three map fields together, as report() needs them all. The list and the button are not
// touched here; they show the new place when they are next filled.
void ZidizadeExperiencePresenter::displayAddress(const std::string& address, const platform::Location& location,
                                                 const rizirara::SubmitIssueEntity::Address& mapAddress) {
    addressFromMap_ = mapAddress;
    // The place found on the map is reported at its own coordinates: the
    // device's position (read again as the screen shows) would send the
    // address of one place with the coordinates of another.
    mapLocation_ = location;
    mapAddressSubtitle_ = address;
}

void ZidizadeExperiencePresenter::currentLocationSelected() {
    // The device's position goes without the address of an earlier result.
    addressFromMap_.reset();
    mapLocation_.reset();
    // This text makes usesDevicePosition() true while the map row stays the ticked one, so the
    // report takes location_ and carries no address.
    mapAddressSubtitle_ = currentLocation();
    location_ = Utils::getLocationIfAuthorized();
}

void ZidizadeExperiencePresenter::textViewDidBeginEditing(platform::TextView&) {
    auto screen = viewController();
    auto scroll = screen ? screen->scrollView() : nullptr;
    // Taken by reference from the builder, which makes the cell if there is none yet; it can be
    // null when the cell could not be loaded.
    const auto& cell = viewBuilder().comments();
    if (scroll && cell) cell->addKeyboardHeight(*scroll, *cell->contentView());
}

void ZidizadeExperiencePresenter::textViewDidEndEditing(platform::TextView& textView) {
    // The cell's placeholder is the text view's own, never its text: only an
    // empty text is no comment, and a typed text that happens to read as the
    // placeholder is the person's comment.
    if (textView.text().empty()) {
        comments_.reset();
    } else {
        comments_ = textView.text();
    }
    if (auto screen = viewController(); screen && screen->scrollView()) screen->scrollView()->setContentInset({});
}

// comments_ is written when editing ends, so typing has to be ended before a report is built. A
// field that is not being edited is left alone.
void ZidizadeExperiencePresenter::dismissTextView() {
    const auto& cell = viewBuilder().comments();
    if (cell && cell->localTextView()->isEditing()) cell->localTextView()->resignFirstResponder();
}

// --- Submitting ---

std::shared_ptr<rizirara::SubmitIssueEntity> ZidizadeExperiencePresenter::report() {
    // Either a rating or a poor-experience issue will do: both are stored in this field, and the
    // report sends the code as it is.
    if (!reportingIssueCode_) return nullptr;
    const bool device = usesDevicePosition();
    const auto& position = device ? location_ : mapLocation_;
    // Without a position there is no report: Continue stays off rather than
    // send the issue at latitude and longitude 0.
    if (!position) return nullptr;
    // For the device's position neither field is asked for, and the address is left out below even
    // if one is stored.
    if (!device && (!mapAddressSubtitle_ || !addressFromMap_)) return nullptr;
    // "coordinatesFromGPS" tells the server whether the position is the
    // device's own fix: true for the device's row as for the current location
    // chosen on the map, false for a place found on the map. Only the map's
    // current location once set it, so a report from the device's row told its
    // own fix as a place the person had picked.
    // The time of the report is written with Western digits in the Gregorian
    // calendar whatever the device's region: formatted in the device's own
    // (a Thai desktop's Buddhist year 2570, Arabic-Indic digits) the gateway
    // would get a date it cannot read, and the saved queue would misjudge the
    // report's age.
    return std::make_shared<rizirara::SubmitIssueEntity>(
        *reportingIssueCode_, comments_,
        rizirara::SubmitIssueEntity::GeographicCoordinates(position->latitude, position->longitude),
        device ? std::nullopt : addressFromMap_, device, iso8601(platform::Clock::current()->now()));
}

void ZidizadeExperiencePresenter::submitClicked() {
    // Comes before report(), which copies the comment: text still being typed would otherwise be
    // missing from the report.
    dismissTextView();
    auto entity = report();
    if (!entity) return;
    // An address can be present, and Continue enabled, without being valid. This check stops the
    // report before anything is sent and leaves the form open.
    if (!entity->isAddressValid()) {
        showMessageAlert(getLocalizedString("BillingInfo.InvalidAddress.Title"), false);
        return;
    }
    auto weak = weakSelf();
    // The entity is built before the guarded part, so what was checked above is what gets sent.
    // The done callback ends the tap, and each path below has to reach it, also when the presenter
    // has gone.
    runGuardedTap(
        kSubmitAction,
        [weak, entity](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            rizirara::ZidizadeExperienceInteractor().submitSummary(
                entity,
                [weak, done] {
                    if (auto shown = weak.lock()) {
                        shown->submitted(done);
                    } else {
                        done();
                    }
                },
                [weak, done](std::shared_ptr<ErrorEntity> error) {
                    if (auto shown = weak.lock()) {
                        shown->submitFailed(error, done);
                    } else {
                        done();
                    }
                },
                experienceLoadingIndicator(weak));
        },
        submitButton());
}

void ZidizadeExperiencePresenter::submitted(std::function<void()> done) {
    auto weak = weakSelf();
    indicateNotLoading([weak, done] {
        // Called ahead of the presenter check, so that the tap ends even if there is no screen
        // left to thank the person on.
        done();
        auto presenter = weak.lock();
        if (!presenter) return;
        const std::string code = presenter->reportingIssueCode_.value_or("");
        // A code outside the ratings is an issue from the poor list, and goes to the confirmation
        // screen. Ratings get an alert: Fair has a text of its own and the others share one.
        if (!presenter->isExperienceQuality(code)) {
            presenter->reportIssueConfirmation();
            return;
        }
        const bool fair = code == veltro::rawValue(rizirara::ZidizadeContentEntity::Quality::Fair);
        presenter->showAlert(getLocalizedString(fair ? "Zidizade.Issue.ThankyouDescriptionForFair"
                                                     : "Zidizade.Issue.ThankyouDescription"));
    });
}

// Ends the tap, then picks one of three replies. The day's limit is tested first, then an unknown
// outcome, and what is left goes to handleError, where this method neither closes the form nor
// clears the choices.
void ZidizadeExperiencePresenter::submitFailed(const std::shared_ptr<ErrorEntity>& error,
                                               std::function<void()> done) {
    auto weak = weakSelf();
    indicateNotLoading([weak, error, done] {
        done();
        auto presenter = weak.lock();
        if (!presenter) return;
        if (error && error->code == rawValue(SupportIssueError::Support_Issue_Error)) {
            // Past the day's limit nothing more can be sent today: the form
            // closes as after a report received, and a report the business
            // chat opened hands the person back to it.
            presenter->showAlert(getLocalizedString("ReportIssue.LimitReached.Message"));
        } else if (rizirara::PaymentOutcomeRule::ofFailure(error) == rizirara::PaymentOutcomeRule::Outcome::unknown) {
            // The report may have been stored: sending it again could make a
            // second one, so the form closes as after a report received.
            presenter->showAlert(getLocalizedString("ReportIssue.OutcomeUnknown.Message"));
        } else {
            presenter->handleError(error, presenter->viewController(), false);
        }
    });
    // Outside the callback, so the tracking does not depend on the presenter still being there
    // when the indicator is done.
    reportErrorAnalytics(error);
}

void ZidizadeExperiencePresenter::cancelClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

void ZidizadeExperiencePresenter::readMoreClicked() {
    showMessageAlert(std::optional<platform::AttributedString>(disclaimerText()));
}

platform::AttributedString ZidizadeExperiencePresenter::disclaimerText() {
    platform::TextAttributes title;
    title.font = veltroui::Fonts::semiboldLarge();
    platform::AttributedString text(getLocalizedString("ReportIssue.Disclaimer.Title"), title);
    platform::TextAttributes content;
    content.font = veltroui::Fonts::regularRegular();
    content.foregroundColor = veltroui::Colors::gray6();
    platform::ParagraphStyle paragraph;
    paragraph.alignment = platform::TextAlignment::left;
    paragraph.lineSpacing = 2;
    content.paragraph = paragraph;
    text.append(getLocalizedString("ReportIssueSummary.Disclaimer.Content"), content);
    return text;
}

void ZidizadeExperiencePresenter::showAlert(const std::string& message) {
    // The alert needs a screen to stand on. Without one nothing is shown, and the closing step in
    // its OK block does not run either.
    auto screen = viewController();
    if (!screen) return;
    auto weak = weakSelf();
    // The button is the person's own word for OK ("Aceptar" in Spanish), as
    // every alert of the application says it.
    veltroui::BaseAlertController::showSimpleAlert("", message, getLocalizedString("OK"), std::nullopt, screen, [weak] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The screen closes before the chat opens. goToBusinessChat then asks for the screen again
        // to read its parameters, and does nothing if it cannot get it.
        if (auto shown = presenter->viewController()) shown->popVC(true);
        presenter->goToBusinessChat();
    });
}

void ZidizadeExperiencePresenter::goToBusinessChat() {
    auto screen = viewController();
    // The nullopt arm makes this a temporary optional, which the reference keeps alive to the end
    // of the method, so the iterator below stays valid.
    const auto& parameters = screen ? screen->actionHandlerQueryParameters() : std::nullopt;
    if (!parameters) return;
    // Only a screen opened with source=ABC leads back to the chat; another source, or none, ends
    // here.
    if (auto source = parameters->find("source"); source != parameters->end() && source->second == "ABC") {
        VeltroCommonUtils::openToAppleBusinessChat();
    }
}

// Tells ratings from poor-experience issues for the whole form. While the ratings are not loaded
// it is false for every code, so callers that take false as an issue need a loaded list.
bool ZidizadeExperiencePresenter::isExperienceQuality(const std::string& code) const {
    if (!experienceQuality_) return false;
    for (const auto& entry : *experienceQuality_) {
        if (entry.code == code) return true;
    }
    return false;
}

std::string ZidizadeExperiencePresenter::getIssueName(const std::string& code) const {
    // Pointers avoid copying the lists, and the first star below gives the optional, the second
    // its vector. Poor issues are searched before ratings, so their title wins if a code is in
    // both; an unknown code gives an empty name.
    for (const auto* list : {&poorExperienceIssues_, &experienceQuality_}) {
        if (!*list) continue;
        for (const auto& entry : **list) {
            if (entry.code == code) return entry.title;
        }
    }
    return {};
}

void ZidizadeExperiencePresenter::reportIssueConfirmation() {
    auto confirmation = std::dynamic_pointer_cast<ZidizadeExperienceConfirmationViewController>(
        Utils::getStoryboardInitialViewController(ZidizadeExperienceConfirmationViewController::kStoryboard));
    if (!confirmation) return;
    auto screen = viewController();
    // The code and the parameters are set before the push, so the confirmation has them when it is
    // shown. The parameters carry the source on to it.
    confirmation->setIssueCode(reportingIssueCode_);
    confirmation->setActionHandlerQueryParameters(screen ? screen->actionHandlerQueryParameters() : std::nullopt);
    if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->pushViewController(confirmation, true);
}

// --- Analytics ---

void ZidizadeExperiencePresenter::reportAnalytics() { trackPage(experienceSubsection(), experienceReportPage()); }

void ZidizadeExperiencePresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    // Tracked under the same page as a normal view, with the error attached; used for a failed
    // load and a failed submit alike.
    trackPage(experienceSubsection(), experienceReportPage(), {}, errorEntity);
}

void ZidizadeExperiencePresenter::reportPoorIssuesAnalytics() { trackPage(experienceSubsection(), experienceProblemPage()); }

// Called by the sheet when an issue is picked. The title goes both into the action name and, by
// itself, under the user selection key.
void ZidizadeExperiencePresenter::poorIssueSelectedAnalytics(const std::string& title) {
    trackAction(experienceSubsection(),
                StringFormatting::format(std::string(ExperienceAnalytics::SupportConstants::ACTION_NAME_ISSUE_SELECTED), {title}),
                experienceProblemPage(), AnalyticsDictionary{{std::string(ExperienceAnalytics::KeyDefinitions::KEY_USER_SELECTION), title}});
}

} // namespace veltro
