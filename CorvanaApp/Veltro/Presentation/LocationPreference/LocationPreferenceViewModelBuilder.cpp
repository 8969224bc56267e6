/*
 * Fills the location question's stack from top to bottom, taking the stack from the presenter's
 * screen and the rows from interface files. The new switch is handed back to the presenter, which
 * later reads the answer from it. User input leaves through three routes: the switch and the
 * button call the presenter, while a tapped link goes to the screen as text view delegate. The
 * stack must be empty beforehand, since rows are only appended.
 */
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/ReportIssue/Tableviewcells/TextViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferencePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::StackViews;

// Space above and below the switch row, between it and its two dividers.
constexpr double kLocationSwitchPadding = 5;

void addLocationDivider(platform::StackView& stack) {
    StackViews::addDividerView(stack, veltroui::DividerStyle::sectionBreak);
}

} // namespace

LocationPreferenceViewModelBuilder::LocationPreferenceViewModelBuilder(
    std::shared_ptr<LocationPreferencePresenter> presenter)
    : presenter_(std::move(presenter)) {}

// Needs a presenter, its screen and a loaded stack; if one is missing, nothing is built and the
// presenter keeps its present switch.
void LocationPreferenceViewModelBuilder::build() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    // The handlers below capture this weak pointer. The presenter holds the switch and the switch
    // holds its handler, so a strong capture would close a cycle and keep all of them alive.
    std::weak_ptr<LocationPreferencePresenter> weak = presenter_;
    // The kit's rows and the input rows as interface files.
    InputListRowCells::registerAll();
    // Registration comes before the first getViewFromNib call, which asks for the rows by name.
    TextViewCell::registerNib();

    // 1. Title.
    auto title = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    if (!title) return;
    title->titleLabel()->setAttributedText(StyledText::getAttributedText(
        platform::Unicode::uppercased(getLocalizedString("LocationPreference.OptIn.Title")), FontStyle::SectionTitle));
    StackViews::addOptionalArrangedSubview(*stack, title->contentView());
    // 2.
    addLocationDivider(*stack);

    // 3. Explanation with the privacy link (the first occurrence of the link text).
    auto explanation = std::dynamic_pointer_cast<TextViewCell>(Utils::getViewFromNib(TextViewCell::kNibName));
    if (!explanation) return;
    auto text = StyledText::paragraphStyle(getLocalizedString("LocationPreference.OptIn.Description"), FontStyle::Body1);
    const auto linkText = getLocalizedString("LocationPreference.OptIn.Description.LinkText");
    // The range is marked only if the link text is not empty and occurs in the description. A
    // translation whose two strings do not match still shows its explanation, but without a link.
    // The delegate ignores the URL it receives, so the page opened does not depend on the value
    // set here.
    if (auto link = text.find(linkText); link && !linkText.empty()) text.addAttributes(*link, {.link = std::string()});
    auto textView = explanation->localTextView();
    textView->setAttributedText(text);
    // Read-only, yet open to touch: a tap on the link must still reach the delegate.
    textView->setEditable(false);
    textView->setUserInteractionEnabled(true);
    textView->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    textView->setDelegate(screen);
    textView->setScrollEnabled(false);
    StackViews::addOptionalArrangedSubview(*stack, explanation->contentView());

    // 4. The switch row: it stands where the user left the switch of the
    // previous build (off the first time), so a rebuild never changes the answer.
    const auto previous = presenter_->preferenceSwitch();
    // Read before setPreferenceSwitch below replaces the old control. Example: the user turns the
    // switch on, opens the privacy page and returns; previous->isOn() is true, so the new switch
    // starts on. On the first build previous is null and the result is false.
    const bool chosen = previous && previous->isOn();
    auto switchRow = std::dynamic_pointer_cast<ListRowSwitch01TableViewCell>(
        Utils::getViewFromNib(ListRowSwitch01TableViewCell::kNibName));
    if (!switchRow) return;
    auto control = switchRow->switchControl();
    // The state is restored before the handler is attached, so a rebuild is not reported as a flip
    // by the user.
    control->setOn(chosen);
    control->addAction(platform::ControlEvent::valueChanged, [weak] {
        if (auto presenter = weak.lock()) presenter->switchValueChanged();
    });
    switchRow->switchTitle()->setAttributedText(
        StyledText::getAttributedText(getLocalizedString("LocationPreference.OptIn.Switch.Title"), FontStyle::Body1));
    // No width of its own: the stack gives each of its rows the window's
    // whole width, so the switch row spans the screen as the others do.
    switchRow->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    // From here on savePreference and the analytics read this control. The presenter must always
    // hold the switch that is on screen, or "Continue" would store the state of an old one.
    presenter_->setPreferenceSwitch(control);
    switchRow->setCustomAccessibility();

    // 5.
    addLocationDivider(*stack);
    StackViews::addSpacerView(*stack, veltroui::Colors::appWhiteColor(), kLocationSwitchPadding);
    // The row joins the stack only now, after it has been fully set up, between equal spacers and
    // dividers.
    StackViews::addOptionalArrangedSubview(*stack, switchRow->contentView());
    StackViews::addSpacerView(*stack, veltroui::Colors::appWhiteColor(), kLocationSwitchPadding);
    addLocationDivider(*stack);

    // 6. "Continue".
    auto continueRow = std::dynamic_pointer_cast<veltroui::ListRowButtonTableViewCell>(
        Utils::getViewFromNib("ListRowButtonTableViewCell"));
    if (!continueRow) return;
    continueRow->button()->setTitle(getLocalizedString("Continue"));
    continueRow->button()->setLook(true, false);
    // No answer is captured here: savePreference reads the switch at the moment of the tap, so
    // later flips count.
    continueRow->button()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto presenter = weak.lock()) presenter->savePreference();
    });
    StackViews::addOptionalArrangedSubview(*stack, continueRow->contentView());
    StackViews::addSpacerView(*stack);
}

} // namespace veltro
