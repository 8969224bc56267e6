#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerType.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/ViewController.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class BarButtonItem;
class DatePicker;
class StackView;
class Toolbar;
}

namespace veltro {

// The one modal picker of the application: a panel with Cancel and Done over
// the asking screen, showing a date wheel (payment date, date of birth) or a
// value wheel (card expiry month and year, state name, two-letter state, the
// caller's list). The completion hears the chosen value only after Done, once
// the panel is gone; Cancel or a tap beside the panel reports nothing.
//
// A request that arrives while the panel is up, or closing, waits: it is
// served when the panel in front of it has gone, so no request is dropped.
class PickerController : public platform::ViewController,
                         public platform::PickerViewDataSource,
                         public platform::PickerViewDelegate {
public:
    using DateCompletion = std::function<void(platform::TimePoint)>;
    using TextCompletion = std::function<void(const std::string&)>;

    // Hidden panels lie this far below their resting place.
    static constexpr double kHiddenOffset = -300.0;
    // Rows of the year wheel, from the current year on.
    static constexpr int kYearRows = 20;

    // The shared instance, made on first use. The free show functions below
    // reach it through this call; no second global name for it is kept, as
    // one name cannot drift from the other.
    static std::shared_ptr<PickerController> sharedInstance();

    // The date wheel from now on; Done gives the chosen date (the given one,
    // or now, when the wheel was not turned).
    void showPaymentDatePicker(const std::shared_ptr<platform::ViewController>& viewController,
                               std::optional<platform::TimePoint> date, DateCompletion completion);
    // Month names and 20 years; a given "MM/YY" of those years opens there,
    // anything else at the current month. Done gives "MM/YY". A past month of
    // the current year cannot be turned to: turned to on the month wheel it
    // is taken for next year, and this year turned to under a past month
    // comes with this month. Snapping both wheels back to the earlier choice
    // would undo the person's turn; this way every turn lands where it shows.
    void showCardExpiryPicker(const std::shared_ptr<platform::ViewController>& viewController,
                              std::optional<std::string> monthYear, TextCompletion completion);
    // The date wheel from 1 January 1900 to now, named by `title` (the
    // asking field's caption: a date of birth has no word of its own).
    void showDateOfBirthPicker(const std::shared_ptr<platform::ViewController>& viewController,
                               std::optional<platform::TimePoint> date, DateCompletion completion,
                               std::string title = {});
    // The state names (the given one preselected when it is one, else the first).
    void showStatePicker(const std::shared_ptr<platform::ViewController>& viewController,
                         std::optional<std::string> state, TextCompletion completion);
    void showTwoStatePicker(const std::shared_ptr<platform::ViewController>& viewController,
                            std::optional<std::string> state, TextCompletion completion);
    // The caller's entries; an empty list shows nothing to choose and Done reports nothing.
    // The title names the panel and its list for a screen reader (what the field asks for).
    void showCustomPicker(const std::shared_ptr<platform::ViewController>& viewController,
                          std::vector<std::string> customArray, std::optional<std::string> customString,
                          TextCompletion completion, std::string title = {});

    void cancelButtonClick();
    void doneButtonClick();
    // A tap on the background beside the panel: as Cancel.
    void tapGestureRecognized();

    // --- What is shown (for screens and tests) ---------------------------------
    bool isShowing() const { return alreadyShown_; }
    PickerType pickerType() const { return pickerType_; }
    std::size_t pendingRequestCount() const { return pending_.size(); }
    std::shared_ptr<platform::PickerView> pickerView() const { return pickerView_; }
    std::shared_ptr<platform::DatePicker> datePicker() const { return datePicker_; }
    std::shared_ptr<platform::View> bgView() const { return bgView_; }
    std::shared_ptr<platform::Toolbar> toolbar() const { return toolbar_; }
    std::shared_ptr<platform::BarButtonItem> cancelButton() const { return cancelBtn_; }
    std::shared_ptr<platform::BarButtonItem> doneButton() const { return doneBtn_; }
    // Where the panel stands: 0 up, kHiddenOffset below the bottom edge.
    double panelOffset() const { return panelOffset_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // A screen reader's focus starts at the wheels (the first one), not the toolbar's Cancel.
    void viewDidAppear(bool animated) override;

    int numberOfComponents(platform::PickerView& picker) override;
    int numberOfRowsInComponent(platform::PickerView& picker, int component) override;
    std::string titleForRow(platform::PickerView& picker, int row, int component) override;
    std::string accessibilityLabelForComponent(platform::PickerView& picker, int component) override;
    void didSelectRow(platform::PickerView& picker, int row, int component) override;
    // Return on a wheel is Done.
    bool confirmPick(platform::PickerView& picker) override;

private:
    struct Request {
        PickerType type = PickerType::PaymentDate;
        std::weak_ptr<platform::ViewController> viewController{};
        std::optional<platform::TimePoint> date{};
        std::optional<std::string> text{};
        std::vector<std::string> customArray{};
        std::string title{};
        DateCompletion dateCompletion{};
        TextCompletion textCompletion{};
    };

    void request(Request request);
    void serve(Request request);
    // Presents the panel over the asking screen, its keyboard closed.
    void showController(const std::shared_ptr<platform::ViewController>& requester);
    // The date wheel was turned: its date is the one Done gives.
    void datePickerValueChanged();
    void serveNext();
    void loadData();
    void preselectExpiry(const std::string& monthYear);
    void reloadData();
    void resetView();
    void animateUIElements();
    // Closes the panel, Done or not. Named apart from the base's dismiss(),
    // which it calls once the slide-out has ended.
    void dismissPanel(bool done);
    void finish(bool done);
    // A month and year that have passed (a month before this one in this
    // year) are never chosen: the column the person turned keeps its pick
    // and the other moves on to the nearest that has not passed.
    void resetMonthYearIfInPast(int month, int year, int turnedComponent);
    void setCustomAccessibility();

    // The panel's state, each with the trailing underscore of every member
    // here (doneBtn_ spelled as the others). The panel's offset stands for
    // its bottom constraint (its constant: 0 up, kHiddenOffset down), as
    // layout is code here.
    std::shared_ptr<platform::PickerView> pickerView_;
    std::shared_ptr<platform::DatePicker> datePicker_;
    std::shared_ptr<platform::View> bgView_;
    std::shared_ptr<platform::StackView> panel_;
    std::shared_ptr<platform::Toolbar> toolbar_;
    std::shared_ptr<platform::BarButtonItem> cancelBtn_;
    std::shared_ptr<platform::BarButtonItem> doneBtn_;
    double panelOffset_ = kHiddenOffset;

    std::weak_ptr<platform::ViewController> vc_;
    bool alreadyShown_ = false;
    bool closing_ = false;
    std::deque<Request> pending_;
    PickerType pickerType_ = PickerType::PaymentDate;
    DateCompletion paymentDatePickerCompletion_;
    std::optional<platform::TimePoint> pickerDate_;
    TextCompletion expiryDatePickerCompletion_;
    int pickerMonth_ = 0;
    int pickerYear_ = 0;
    int currentMonth_ = 0;
    int currentYear_ = 0;
    std::vector<std::string> yearArray_;
    std::vector<std::string> monthArray_;
    DateCompletion dobPickerCompletion_;
    TextCompletion pickerCompletion_;
    std::optional<std::string> pickedState_;
    std::vector<std::string> statesArray_;
    std::optional<std::string> pickedTwoState_;
    std::vector<std::string> twoStatesArray_;
    std::optional<std::string> pickedCustomString_;
    std::vector<std::string> customArray_;
};

// The shared picker's requests, as free functions.
void showPaymentDatePicker(const std::shared_ptr<platform::ViewController>& viewController,
                           std::optional<platform::TimePoint> date, PickerController::DateCompletion completion);
void showCardExpiryPicker(const std::shared_ptr<platform::ViewController>& viewController,
                          std::optional<std::string> monthYear, PickerController::TextCompletion completion);
void showDateOfBirthPicker(const std::shared_ptr<platform::ViewController>& viewController,
                           std::optional<platform::TimePoint> date, PickerController::DateCompletion completion,
                           std::string title = {});
void showStatePicker(const std::shared_ptr<platform::ViewController>& viewController,
                     std::optional<std::string> state, PickerController::TextCompletion completion);
void showTwoStatePicker(const std::shared_ptr<platform::ViewController>& viewController,
                        std::optional<std::string> state, PickerController::TextCompletion completion);
void showCustomPicker(const std::shared_ptr<platform::ViewController>& viewController,
                      std::vector<std::string> customArray, std::optional<std::string> customString,
                      PickerController::TextCompletion completion, std::string title = {});

} // namespace veltro
