/*
 * Runs one shared bottom panel that picks a date, a card expiry, a state or an entry of a custom
 * list, and answers the asking screen through a completion. Each show function packs its arguments
 * into a request, which is served at once or queued while another panel is up or closing. Serving
 * stores the completion and the starting pick, then presents the panel; appearing fills the wheels
 * from that state, and turning them updates it. Done and Cancel share one closing path, which
 * answers after the panel is dismissed and then serves the next request.
 */
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "CorvanaApp/Carrier/App/StateNames.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Text/Calendar.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Locale.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace veltro {

namespace {

// Times are in seconds. With both waits of 0.1 and a rise of 0.3, the panel is fully in place
// about 0.5 s after it starts to appear.
constexpr double kSlideInDelay = 0.1;
// The rise itself waits as long again: it begins 0.2 s after the panel appears.
constexpr double kRiseDelay = 0.1;
constexpr double kSlideInDuration = 0.3;
constexpr double kSlideOutDuration = 0.2;

// The full month names of the device's locale, January first.
std::vector<std::string> localMonthNames() {
    // Formatter and dates both use UTC and the middle of the month, so a time zone offset can't
    // turn a month into the one before or after it.
    platform::DateFormatter formatter("LLLL", platform::Locale::currentIdentifier(), "UTC");
    std::vector<std::string> names;
    for (unsigned m = 1; m <= 12; ++m) {
        const auto day = std::chrono::sys_days{std::chrono::year{2001} / std::chrono::month{m} / 15};
        names.push_back(formatter.format(std::chrono::time_point_cast<std::chrono::microseconds>(day)));
    }
    return names;
}

// What the panel picks: a screen reader names the panel so as it opens. A
// date of birth has no word of its own for it; it and a custom list are named by their caller.
std::string titleFor(PickerType type) {
    switch (type) {
        case PickerType::PaymentDate: return getLocalizedString("Billing.PaymentDate.Label");
        case PickerType::ExpiryDate: return getLocalizedString("ManagePayment.ExpirationDate.Title");
        case PickerType::State:
        case PickerType::TwoLetterState: return getLocalizedString("BillingInfo.StateTitle");
        case PickerType::DOB:
        case PickerType::Custom: break;
    }
    return {};
}

// An empty text is refused as well, which matters after the zeros are stripped: "00" becomes
// empty, and std::stoi would throw on it.
bool decimalDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The text without the leading zeros that the pattern "^0+" matches.
std::string withoutLeadingZeros(const std::string& text) {
    // "03" gives "3" and "10" stays "10"; a text of zeros alone gives an empty text, not "0".
    const auto first = text.find_first_not_of('0');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The row of the first entry equal to the value; nothing when there is none.
std::optional<int> rowOf(const std::vector<std::string>& entries, const std::optional<std::string>& value) {
    if (!value) return std::nullopt;
    auto it = std::find(entries.begin(), entries.end(), *value);
    if (it == entries.end()) return std::nullopt;
    return static_cast<int>(it - entries.begin());
}

// Gives the starting pick of a list: the given value if it is an exact entry, otherwise the first
// entry. Done without turning the wheel therefore still has an answer. With the entries "Red" and
// "Blue", a given "blue" starts at "Red", as the comparison respects case. An empty list gives
// nothing, and Done then calls no completion.
std::optional<std::string> chosenOrFirst(const std::vector<std::string>& entries, const std::optional<std::string>& given) {
    if (entries.empty()) return std::nullopt;
    if (rowOf(entries, given)) return given;
    return entries.front();
}

} // namespace

// All callers share this one controller, so its queue and its shown and closing flags cover the
// requests of every screen that goes through it.
std::shared_ptr<PickerController> PickerController::sharedInstance() {
    // Kept for the whole run, never destroyed at exit.
    static auto* instance = new std::shared_ptr<PickerController>(std::make_shared<PickerController>());
    return *instance;
}

// Builds the views once for the controller's life; later requests reuse them, so whatever differs
// between kinds of panel has to be set again in reloadData().
void PickerController::viewDidLoad() {
    auto root = view();
    root->setBackgroundColor(platform::Color::clear());
    bgView_ = std::make_shared<platform::View>();
    bgView_->setBackgroundColor(platform::Color{0, 0, 0, 0.4});
    bgView_->setAccessibilityIdentifier("pickerBackground");
    // The handlers below are stored in views and buttons this controller owns, so they capture it
    // weakly; a shared pointer would make a cycle.
    std::weak_ptr<PickerController> weak = std::static_pointer_cast<PickerController>(shared_from_this());
    bgView_->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tapGestureRecognized();
    }));
    cancelBtn_ = platform::BarButtonItem::withTitle(getLocalizedString("Cancel"), [weak] {
        if (auto self = weak.lock()) self->cancelButtonClick();
    });
    doneBtn_ = platform::BarButtonItem::withTitle(
        getLocalizedString("Done"),
        [weak] {
            if (auto self = weak.lock()) self->doneButtonClick();
        },
        platform::BarButtonItem::Style::done);
    toolbar_ = std::make_shared<platform::Toolbar>();
    // The flexible space between the two buttons pushes Cancel and Done to opposite ends of the
    // bar.
    toolbar_->setItems({cancelBtn_, platform::BarButtonItem::system(platform::BarButtonItem::SystemItem::flexibleSpace),
                        doneBtn_});
    // The wheel and the date picker both live in the panel, and reloadData() hides whichever the
    // current kind doesn't use.
    pickerView_ = std::make_shared<platform::PickerView>();
    pickerView_->setDataSource(std::static_pointer_cast<PickerController>(shared_from_this()));
    pickerView_->setDelegate(std::static_pointer_cast<PickerController>(shared_from_this()));
    datePicker_ = std::make_shared<platform::DatePicker>();
    datePicker_->addAction(platform::ControlEvent::valueChanged, [weak] {
        if (auto self = weak.lock()) self->datePickerValueChanged();
    });
    panel_ = std::make_shared<platform::StackView>();
    panel_->setAxis(platform::StackView::Axis::vertical);
    panel_->setBackgroundColor(veltroui::Colors::appWhiteColor());
    panel_->addArrangedSubview(toolbar_);
    panel_->addArrangedSubview(pickerView_);
    panel_->addArrangedSubview(datePicker_);
    root->addSubview(panel_);
    root->addSubview(bgView_);
    monthArray_ = localMonthNames();
    // This comes last because it labels the two buttons and the shade, which must exist by then.
    setCustomAccessibility();
}

// The two keys read "Cancel" and "Done" (and their Spanish words): they are the
// buttons' spoken names here, since a hint that repeats the name is read twice.
void PickerController::setCustomAccessibility() {
    const auto cancel = NSLocalizedAccessibilityString("Accessibility.PickerItemCancelButton.Lbl", "cancel picker btn hint");
    cancelBtn_->setAccessibilityLabel(cancel);
    // A tap on the shade beside the panel closes it as Cancel does.
    bgView_->setAccessibilityLabel(cancel);
    doneBtn_->setAccessibilityLabel(
        NSLocalizedAccessibilityString("Accessibility.PickerItemDontButton.Lbl", "picker done btn hint"));
}

// The date is where the picker starts; without one it starts at the present moment. The completion
// receives a time point, and is not called on Cancel.
void PickerController::showPaymentDatePicker(const std::shared_ptr<platform::ViewController>& viewController,
                                             std::optional<platform::TimePoint> date, DateCompletion completion) {
    request({.type = PickerType::PaymentDate, .viewController = viewController, .date = date,
             .dateCompletion = std::move(completion)});
}

// The text is read as "MM/YY", such as "03/27", and the answer has the same form. A text that
// can't be read leaves the panel starting at the current month and year.
void PickerController::showCardExpiryPicker(const std::shared_ptr<platform::ViewController>& viewController,
                                            std::optional<std::string> monthYear, TextCompletion completion) {
    request({.type = PickerType::ExpiryDate, .viewController = viewController, .text = std::move(monthYear),
             .textCompletion = std::move(completion)});
}

// An empty title leaves the panel unnamed, since this kind has no default one.
void PickerController::showDateOfBirthPicker(const std::shared_ptr<platform::ViewController>& viewController,
                                             std::optional<platform::TimePoint> date, DateCompletion completion,
                                             std::string title) {
    request({.type = PickerType::DOB, .viewController = viewController, .date = date, .title = std::move(title),
             .dateCompletion = std::move(completion)});
}

// The state must match an entry of the full-name list exactly to be preselected, and the answer is
// such an entry.
void PickerController::showStatePicker(const std::shared_ptr<platform::ViewController>& viewController,
                                       std::optional<std::string> state, TextCompletion completion) {
    request({.type = PickerType::State, .viewController = viewController, .text = std::move(state),
             .textCompletion = std::move(completion)});
}

// Works like the full-name picker but on the list of state codes; both kinds answer through the
// same stored completion, which is replaced as each request is served.
void PickerController::showTwoStatePicker(const std::shared_ptr<platform::ViewController>& viewController,
                                          std::optional<std::string> state, TextCompletion completion) {
    request({.type = PickerType::TwoLetterState, .viewController = viewController, .text = std::move(state),
             .textCompletion = std::move(completion)});
}

// The list is copied into the controller as the request is served, so the caller needn't keep it.
// With an empty list the wheel has no rows and Done gives no answer.
void PickerController::showCustomPicker(const std::shared_ptr<platform::ViewController>& viewController,
                                        std::vector<std::string> customArray, std::optional<std::string> customString,
                                        TextCompletion completion, std::string title) {
    request({.type = PickerType::Custom, .viewController = viewController, .text = std::move(customString),
             .customArray = std::move(customArray), .title = std::move(title),
             .textCompletion = std::move(completion)});
}

// The single entry point for every kind of panel. A request is either served before this returns
// or put at the end of the queue.
void PickerController::request(Request request) {
    // A panel still marked as up whose asking screen has gone, or that no
    // screen presents any more (its form torn down under it: the tab reset,
    // the window's root replaced as a session ended), is over: it ends
    // unanswered, and this request is served rather than queued behind a
    // panel no one can close.
    if (alreadyShown_ && !closing_ && (vc_.expired() || !presentingViewController())) {
        // Requests still waiting behind the abandoned panel are dropped with it, and their
        // completions are never called.
        alreadyShown_ = false;
        pending_.clear();
    }
    // The closing flag counts too: until finish() has run, the picks and the panel's kind still
    // belong to the panel that is sliding away, and serving now would overwrite them before they
    // are reported.
    if (alreadyShown_ || closing_) {
        pending_.push_back(std::move(request));
        return;
    }
    serve(std::move(request));
}

// Serves in order of arrival. The loop is needed because serve() may show nothing when the asking
// screen is gone; the next request then gets its turn at once. As soon as a panel is up, the flag
// ends the loop and the rest wait for finish().
void PickerController::serveNext() {
    while (!pending_.empty() && !alreadyShown_ && !closing_) {
        auto next = std::move(pending_.front());
        pending_.pop_front();
        serve(std::move(next));
    }
}

// The current month and year are read afresh for each request, since the controller lives for the
// whole run. If the calendar gives no parts, January 2000 stands in.
void PickerController::loadData() {
    const auto now = platform::Calendar::current().components(platform::Clock::current()->now());
    currentMonth_ = now ? now->month : 1;
    currentYear_ = now ? now->year : 2000;
    // The years are kept as four-digit texts, such as "2027", so they can be found by rowOf() and
    // shown as row titles without conversion.
    if (yearArray_.empty()) {
        for (int i = 0; i < kYearRows; ++i) yearArray_.push_back(std::to_string(currentYear_ + i));
    }
}

// Reads a "MM/YY" text into the starting month and year, or leaves both untouched if any check
// fails. "03/27" splits into "3" and "27" and gives March 2027; "13/27" fails the month range, and
// "00/27" fails earlier because its month becomes empty.
void PickerController::preselectExpiry(const std::string& monthYear) {
    if (monthYear.size() != 5) return;
    const auto slash = monthYear.find('/');
    if (slash == std::string::npos || monthYear.find('/', slash + 1) != std::string::npos) return;
    const std::string month = withoutLeadingZeros(monthYear.substr(0, slash));
    const std::string year = withoutLeadingZeros(monthYear.substr(slash + 1));
    if (!decimalDigits(month) || !decimalDigits(year)) return;
    // The five characters include one slash, so at most four digits reach std::stoi and it can't
    // overflow. Both parts are known here to be non-empty and all digits, so it can't throw
    // either.
    const int m = std::stoi(month);
    const int y = 2000 + std::stoi(year);
    // The year must also be on the wheel: a card that ran out in an earlier, unlisted year leaves
    // the panel at its default start.
    if (m < 1 || m > 12 || !rowOf(yearArray_, std::to_string(y))) return;
    pickerMonth_ = m;
    pickerYear_ = y;
}

// Moves one request into the controller's state and presents the panel. The view is loaded first
// because the later steps use its wheels, and loadData() runs before the expiry case, which needs
// the current month and the year list.
void PickerController::serve(Request request) {
    auto requester = request.viewController.lock();
    if (!requester) return;  // the asking screen is gone: nothing to show over
    loadViewIfNeeded();
    loadData();
    pickerType_ = request.type;
    // A title from the caller wins over the default for the kind. It is also what a one-wheel list
    // answers as its spoken label.
    setTitle(request.title.empty() ? titleFor(request.type) : request.title);
    switch (request.type) {
        case PickerType::PaymentDate:
            paymentDatePickerCompletion_ = std::move(request.dateCompletion);
            // The start date is stored as the pick at once, so Done without touching the picker
            // answers with it.
            pickerDate_ = request.date.value_or(platform::Clock::current()->now());
            break;
        case PickerType::DOB:
            dobPickerCompletion_ = std::move(request.dateCompletion);
            pickerDate_ = request.date.value_or(platform::Clock::current()->now());
            break;
        case PickerType::ExpiryDate:
            expiryDatePickerCompletion_ = std::move(request.textCompletion);
            // The current month and year are set first because preselectExpiry() changes nothing
            // when it rejects the text; without them a pick from an earlier panel would show
            // through.
            pickerMonth_ = currentMonth_;
            pickerYear_ = currentYear_;
            if (request.text) preselectExpiry(*request.text);
            break;
        case PickerType::State:
            pickerCompletion_ = std::move(request.textCompletion);
            // The state lists are fetched at first use and then kept for later requests.
            if (statesArray_.empty()) statesArray_ = StateNames::stateNames();
            pickedState_ = chosenOrFirst(statesArray_, request.text);
            break;
        case PickerType::TwoLetterState:
            pickerCompletion_ = std::move(request.textCompletion);
            if (twoStatesArray_.empty()) twoStatesArray_ = StateNames::twoLetterStateCode();
            pickedTwoState_ = chosenOrFirst(twoStatesArray_, request.text);
            break;
        case PickerType::Custom:
            pickerCompletion_ = std::move(request.textCompletion);
            // The list has to be in place before the starting pick is looked up in it.
            customArray_ = std::move(request.customArray);
            pickedCustomString_ = chosenOrFirst(customArray_, request.text);
            break;
    }
    // Everything about the request must be stored before this call, because appearing calls
    // reloadData(), which reads the kind and the picks.
    showController(requester);
}

void PickerController::showController(const std::shared_ptr<platform::ViewController>& requester) {
    // The asking screen is held weakly: a screen closed under the panel is
    // freed, and the panel then has no one to answer.
    vc_ = requester;
    // Set before presenting, so a request made while the panel is going up is queued and doesn't
    // start a second one.
    alreadyShown_ = true;
    // The window's presentation has no cross-dissolve; the shade's fade and the
    // panel's rise below make the entrance.
    setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    // Ends editing in the asking screen, which puts its keyboard away before the panel comes up
    // from the bottom. viewIfLoaded() avoids loading a view just for this.
    if (auto shown = requester->viewIfLoaded()) shown->endEditing(true);
    // If the asking screen already has something presented over it, the panel goes on top of that;
    // otherwise the screen itself presents it.
    auto presenter = requester->topPresentedViewController();
    if (!presenter) presenter = requester;
    auto self = shared_from_this();
    presenter->present(self, true);
    if (presentingViewController() == nullptr) {
        // The screen could not present the panel: the request ends unanswered, the next one is served.
        alreadyShown_ = false;
        serveNext();
    }
}

// Runs when the person moves the date picker; until then the pick stays the date the request
// started with.
void PickerController::datePickerValueChanged() { pickerDate_ = datePicker_->date(); }

void PickerController::viewWillAppear(bool animated) {
    platform::ViewController::viewWillAppear(animated);
    // The rows and dates are filled while the panel is still hidden, so it rises with its content
    // in place.
    reloadData();
    resetView();
}

void PickerController::viewDidAppear(bool animated) {
    platform::ViewController::viewDidAppear(animated);
    // Moves a screen reader to the wheel for the list and expiry kinds; for the two date kinds the
    // wheel is hidden and nothing is posted.
    if (!pickerView_->isHidden()) platform::AccessibilityNotice::postScreenChanged(pickerView_);
}

// Sets up the visible picker for the current kind. Since the same two pickers serve every request,
// the limits, label and visibility left by the previous kind must be replaced here.
void PickerController::reloadData() {
    const bool dates = pickerType_ == PickerType::PaymentDate || pickerType_ == PickerType::DOB;
    pickerView_->setHidden(dates);
    datePicker_->setHidden(!dates);
    if (dates) {
        datePicker_->setMode(platform::DatePicker::Mode::date);
        // Set for both date kinds, with an empty text for a date of birth, so the payment label
        // doesn't stay on the shared picker.
        datePicker_->setAccessibilityLabel(
            pickerType_ == PickerType::PaymentDate ? getLocalizedString("Billing.PaymentDate.Label") : std::string());
        const auto now = platform::Clock::current()->now();
        if (pickerType_ == PickerType::PaymentDate) {
            datePicker_->setMinimumDate(now);
            // Clears the limit a date of birth leaves behind, which would otherwise stop a payment
            // date from lying in the future.
            datePicker_->setMaximumDate(std::nullopt);
        } else {
            // 1 January 1900 in the device's calendar and time zone, the day a
            // "MM/dd/yyyy" reading of "01/01/1900" gives, built from its parts.
            platform::DateComponents firstOf1900;
            firstOf1900.year = 1900;
            firstOf1900.month = 1;
            firstOf1900.day = 1;
            datePicker_->setMinimumDate(platform::Calendar::current().date(firstOf1900));
            datePicker_->setMaximumDate(now);
        }
        // The date goes in after the limits, which may still be those of an earlier request until
        // the lines above replace them.
        if (pickerDate_) datePicker_->setDate(*pickerDate_);
        return;
    }
    // The number of wheels and rows depends on the kind, so the wheel must ask for them again
    // before a row is selected; going from a state list to an expiry changes one wheel into two.
    pickerView_->reloadAllComponents();
    switch (pickerType_) {
        case PickerType::ExpiryDate:
            // Months count from 1 and rows from 0, so March is row 2.
            pickerView_->selectRow(pickerMonth_ - 1, 0);
            if (auto row = rowOf(yearArray_, std::to_string(pickerYear_))) pickerView_->selectRow(*row, 1);
            break;
        case PickerType::State:
            if (auto row = rowOf(statesArray_, pickedState_)) pickerView_->selectRow(*row, 0);
            break;
        case PickerType::TwoLetterState:
            if (auto row = rowOf(twoStatesArray_, pickedTwoState_)) pickerView_->selectRow(*row, 0);
            break;
        case PickerType::Custom:
            if (auto row = rowOf(customArray_, pickedCustomString_)) pickerView_->selectRow(*row, 0);
            break;
        default: break;
    }
}

// Puts the panel back at its hidden offset with a clear shade, then schedules the entrance. This
// is needed at each appearance, as the views are reused.
void PickerController::resetView() {
    panelOffset_ = kHiddenOffset;
    bgView_->setAlpha(0);
    std::weak_ptr<PickerController> weak = std::static_pointer_cast<PickerController>(shared_from_this());
    platform::DispatchQueue::main()->asyncAfter(kSlideInDelay, [weak] {
        if (auto self = weak.lock()) self->animateUIElements();
    });
}

// One eased rise: the window's animation has no spring, and a damping of 0.95
// would barely show one. It has no delay either, so the rise's own delay is
// waited for on the main queue before it starts.
void PickerController::animateUIElements() {
    std::weak_ptr<PickerController> weak = std::static_pointer_cast<PickerController>(shared_from_this());
    platform::DispatchQueue::main()->asyncAfter(kRiseDelay, [weak] {
        auto self = weak.lock();
        // A panel cancelled during the wait has already cleared this flag; the check keeps the
        // late rise from playing against the slide out.
        if (!self || !self->alreadyShown_) return;
        platform::View::animate(kSlideInDuration, [self] {
            self->bgView_->setAlpha(1);
            self->panelOffset_ = 0;
            self->view()->setNeedsLayout();
        });
    });
}

void PickerController::cancelButtonClick() { dismissPanel(false); }
void PickerController::doneButtonClick() { dismissPanel(true); }

// Accepts the current pick as Done does. The result tells the caller whether a panel was up to
// take it; while one is closing it is false.
bool PickerController::confirmPick(platform::PickerView&) {
    if (!alreadyShown_) return false;
    doneButtonClick();
    return true;
}

void PickerController::tapGestureRecognized() { dismissPanel(false); }

// The common end of Done, Cancel and a tap on the shade: slide out, dismiss, then finish().
// Clearing the shown flag first makes a second tap during the slide do nothing, so a panel answers
// at most once, while the closing flag keeps new requests in the queue.
void PickerController::dismissPanel(bool done) {
    if (!alreadyShown_) return;
    alreadyShown_ = false;
    closing_ = true;
    // Held strongly on purpose here, unlike in the button handlers: the chain must reach finish(),
    // or the closing flag would stay set and the queue would stall.
    auto self = std::static_pointer_cast<PickerController>(shared_from_this());
    platform::View::animate(
        kSlideOutDuration,
        [self] {
            self->bgView_->setAlpha(0);
            self->panelOffset_ = kHiddenOffset;
        },
        [self, done](bool) { self->dismiss(false, [self, done] { self->finish(done); }); });
}

// Reports the pick if the panel was closed with Done, then moves on to the queue. It runs after
// the dismissal, so a completion may present a screen of its own without the panel in the way.
void PickerController::finish(bool done) {
    // Cleared before the completion runs, so a completion that asks for another panel gets it at
    // once, ahead of the requests already queued.
    closing_ = false;
    if (done) {
        switch (pickerType_) {
            case PickerType::ExpiryDate:
                // The completion is called through a local copy, here and in the cases below: if
                // it asks for another panel of the same kind, serving that request replaces the
                // stored one while the copy is still running.
                if (auto completion = expiryDatePickerCompletion_) {
                    char month[8];
                    // March 2027 is month 3 and year 2027: the month is padded to "03", the year
                    // cut to "27", and the answer is "03/27".
                    std::snprintf(month, sizeof month, "%02d", pickerMonth_);
                    std::string year = std::to_string(pickerYear_);
                    if (year.size() == 4) year = year.substr(2);
                    completion(std::string(month) + "/" + year);
                }
                break;
            case PickerType::PaymentDate:
                // The date kinds need both a completion and a pick; if either is empty, the panel
                // ends without an answer.
                if (auto completion = paymentDatePickerCompletion_; completion && pickerDate_) completion(*pickerDate_);
                break;
            case PickerType::DOB:
                if (auto completion = dobPickerCompletion_; completion && pickerDate_) completion(*pickerDate_);
                break;
            case PickerType::State:
                if (auto completion = pickerCompletion_; completion && pickedState_) completion(*pickedState_);
                break;
            case PickerType::TwoLetterState:
                if (auto completion = pickerCompletion_; completion && pickedTwoState_) completion(*pickedTwoState_);
                break;
            case PickerType::Custom:
                if (auto completion = pickerCompletion_; completion && pickedCustomString_) completion(*pickedCustomString_);
                break;
        }
    }
    // Runs after Cancel too, so the queue moves on either way. If the completion has just opened a
    // panel, the shown flag is set and the queue waits for that one.
    serveNext();
}

int PickerController::numberOfComponents(platform::PickerView&) {
    return pickerType_ == PickerType::ExpiryDate ? 2 : 1;
}

// The expiry wheels have fixed lengths of 12 months and kYearRows years, while the others follow
// their lists. The default covers the full state names, and also the date kinds, whose wheel is
// hidden.
int PickerController::numberOfRowsInComponent(platform::PickerView&, int component) {
    switch (pickerType_) {
        case PickerType::ExpiryDate:
            if (component == 0) return 12;
            return component == 1 ? kYearRows : 0;
        case PickerType::TwoLetterState: return static_cast<int>(twoStatesArray_.size());
        case PickerType::Custom: return static_cast<int>(customArray_.size());
        default: return static_cast<int>(statesArray_.size());
    }
}

std::string PickerController::titleForRow(platform::PickerView&, int row, int component) {
    // A row outside the list gives an empty title instead of reading past its end.
    auto at = [row](const std::vector<std::string>& entries) {
        return row >= 0 && row < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(row)] : std::string();
    };
    switch (pickerType_) {
        case PickerType::ExpiryDate:
            if (component == 0) return at(monthArray_);
            return component == 1 ? at(yearArray_) : std::string();
        case PickerType::TwoLetterState: return at(twoStatesArray_);
        case PickerType::Custom: return at(customArray_);
        default: return at(statesArray_);
    }
}

// The expiry's wheels are its month and its year; a one-wheel list is what the panel picks.
std::string PickerController::accessibilityLabelForComponent(platform::PickerView&, int component) {
    if (pickerType_ == PickerType::ExpiryDate) {
        if (component == 0) return NSLocalizedAccessibilityString("Accessibility.PickerMonthWheel.Lbl", "month list");
        return component == 1 ? NSLocalizedAccessibilityString("Accessibility.PickerYearWheel.Lbl", "year list")
                              : std::string();
    }
    return component == 0 ? title() : std::string();
}

// Stores the pick whenever a wheel settles, reading the rows back from the wheel. The turned
// component matters for the expiry alone, where it decides which wheel gives way.
void PickerController::didSelectRow(platform::PickerView& picker, int, int component) {
    auto at = [&picker](const std::vector<std::string>& entries) -> std::optional<std::string> {
        const int row = picker.selectedRow(0);
        // A row outside the list, as with an empty custom list, gives nothing, and the earlier
        // pick is kept.
        if (row < 0 || row >= static_cast<int>(entries.size())) return std::nullopt;
        return entries[static_cast<std::size_t>(row)];
    };
    switch (pickerType_) {
        case PickerType::ExpiryDate: {
            const int month = picker.selectedRow(0) + 1;
            const int yearRow = picker.selectedRow(1);
            // The year row is checked before the lookup; outside the list, neither month nor year
            // changes.
            if (yearRow < 0 || yearRow >= static_cast<int>(yearArray_.size())) return;
            resetMonthYearIfInPast(month, std::stoi(yearArray_[static_cast<std::size_t>(yearRow)]), component);
            break;
        }
        case PickerType::TwoLetterState:
            if (auto value = at(twoStatesArray_)) pickedTwoState_ = value;
            break;
        case PickerType::Custom:
            if (auto value = at(customArray_)) pickedCustomString_ = value;
            break;
        default:
            if (auto value = at(statesArray_)) pickedState_ = value;
            break;
    }
}

// Keeps the expiry from lying before the current month by moving the wheel the person didn't turn.
// In June 2027, turning the month to March moves the year to 2028; turning the year back to 2027
// while March is chosen moves the month to June, row 5. Later years and later months pass through
// unchanged.
void PickerController::resetMonthYearIfInPast(int month, int year, int turnedComponent) {
    if (year == currentYear_ && month < currentMonth_) {
        // A month picked that has passed this year is next year's; this year
        // picked with a month that has passed it comes with this month.
        const auto nextYear = rowOf(yearArray_, std::to_string(currentYear_ + 1));
        // If next year isn't in the list there is no row to move to, and the month goes back to
        // the current one instead.
        if (turnedComponent == 0 && nextYear) {
            year = currentYear_ + 1;
            pickerView_->selectRow(*nextYear, 1, true);
        } else {
            month = currentMonth_;
            pickerView_->selectRow(month - 1, 0, true);
        }
    }
    // Stored after the correction, so the pick that Done reports matches what the wheels have been
    // moved to.
    pickerMonth_ = month;
    pickerYear_ = year;
}

// The free functions from here on forward to the shared controller, so requests made through them
// wait in one queue, whichever screen asks.
void showPaymentDatePicker(const std::shared_ptr<platform::ViewController>& viewController,
                           std::optional<platform::TimePoint> date, PickerController::DateCompletion completion) {
    PickerController::sharedInstance()->showPaymentDatePicker(viewController, date, std::move(completion));
}

void showCardExpiryPicker(const std::shared_ptr<platform::ViewController>& viewController,
                          std::optional<std::string> monthYear, PickerController::TextCompletion completion) {
    PickerController::sharedInstance()->showCardExpiryPicker(viewController, std::move(monthYear), std::move(completion));
}

void showDateOfBirthPicker(const std::shared_ptr<platform::ViewController>& viewController,
                           std::optional<platform::TimePoint> date, PickerController::DateCompletion completion,
                           std::string title) {
    PickerController::sharedInstance()->showDateOfBirthPicker(viewController, date, std::move(completion),
                                                              std::move(title));
}

void showStatePicker(const std::shared_ptr<platform::ViewController>& viewController, std::optional<std::string> state,
                     PickerController::TextCompletion completion) {
    PickerController::sharedInstance()->showStatePicker(viewController, std::move(state), std::move(completion));
}

void showTwoStatePicker(const std::shared_ptr<platform::ViewController>& viewController,
                        std::optional<std::string> state, PickerController::TextCompletion completion) {
    PickerController::sharedInstance()->showTwoStatePicker(viewController, std::move(state), std::move(completion));
}

// The list, the texts and the completion are taken by value and moved along, so forwarding makes
// no further copy of the list.
void showCustomPicker(const std::shared_ptr<platform::ViewController>& viewController,
                      std::vector<std::string> customArray, std::optional<std::string> customString,
                      PickerController::TextCompletion completion, std::string title) {
    PickerController::sharedInstance()->showCustomPicker(viewController, std::move(customArray), std::move(customString),
                                                         std::move(completion), std::move(title));
}

} // namespace veltro
