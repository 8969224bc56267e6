/*
 * Makes the check box rows and the count bar, and keeps the bar and the next button in step with
 * the ticks. The boxes themselves hold the choice: ticked reads it afresh each time, and refresh
 * and selectAll derive their counts from it, so there is no separate tally to maintain.
 * addButtonBar and addSubscriberViews append to the caller's stack and return what they made; the
 * caller keeps those objects and passes them back to the other methods.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressRows.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/View/ButtonBarView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressCheckboxView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace veltro {

// Letter by letter, not byte by byte: an accented letter ("PEÑA", "SAN JOSÉ")
// changes case as the plain ones around it do, rather than keeping its case
// in the middle of a word ("PeÑa").
std::string SubscriberAddressRows::capitalized(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // True at the start, so the first letter counts as the start of a word even with no space
    // before it.
    bool wordStart = true;
    for (const auto& point : platform::Unicode::decode(text)) {
        const std::string_view letter(text.data() + point.offset, point.length);
        // std::isspace takes only values that fit an unsigned char, so it is asked about ASCII
        // alone; wider spaces go to the Unicode test. A line break counts as a space here, which
        // lets a two-line street start its second line with a capital.
        const bool space = point.value < 0x80 ? std::isspace(static_cast<unsigned char>(point.value)) != 0
                                              : platform::Unicode::isSpaceSeparator(point.value);
        // Spaces and undecodable bytes are copied unchanged. A bad byte leaves wordStart as it
        // was, so a letter after it at the start of a word still becomes upper case.
        if (space || !point.valid) {
            out.append(letter);
            wordStart = wordStart || space;
            continue;
        }
        // Only a space starts a new word. In "APT 4B" the A stays upper case and "PT" is lowered;
        // after the space the digit 4 uses up the word start, so B is lowered too: "Apt 4b".
        out += wordStart ? platform::Unicode::uppercased(letter) : platform::Unicode::lowercased(letter);
        wordStart = false;
    }
    return out;
}

// Only a count of exactly 1 takes the single-line text; 0 and 2 both take the text for several.
std::string SubscriberAddressRows::countText(std::size_t count) {
    std::string format = getLocalizedString(count == 1 ? "Change.Address.Single.Subscriber.Selected"
                                                       : "Change.Address.Multiple.Subscriber.Selected");
    // Replaces the first "%@" only. A text without that slot is returned as it stands, without the
    // number.
    if (const auto slot = format.find("%@"); slot != std::string::npos) format.replace(slot, 2, std::to_string(count));
    return format;
}

std::shared_ptr<ButtonBarView> SubscriberAddressRows::addButtonBar(platform::StackView& stack,
                                                                   const std::string& selectAllTitle,
                                                                   std::function<void(platform::Button&)> onSelectAll) {
    auto bar = std::dynamic_pointer_cast<ButtonBarView>(Utils::getViewFromNib(ButtonBarView::kNibName));
    // Leaves before anything is appended, so a failed load does not alter the stack.
    if (!bar) return nullptr;
    // No line is chosen yet. A count of none takes the text for several lines,
    // as every later count but one does: the one-line text would read
    // "0 line selected" until the first tap.
    const std::string first = countText(0);
    bar->title()->setAttributedText(
        StyledText::getAttributedText(first, ornamentable::FontStyle::Body1, std::nullopt, platform::FontWeight::medium));
    // The button holds this action, so a strong pointer to the button inside it would keep the
    // button alive for good.
    std::weak_ptr<platform::Button> weakButton = bar->button();
    bar->button()->addAction(platform::ControlEvent::touchUpInside, [weakButton, onSelectAll] {
        if (auto button = weakButton.lock(); button && onSelectAll) onSelectAll(*button);
    });
    bar->setBackgroundColor(veltroui::Colors::appWhiteColor());
    bar->button()->setTitle(selectAllTitle);
    stack.addArrangedSubview(bar);
    return bar;
}

SubscriberAddressRows::Views SubscriberAddressRows::addSubscriberViews(
    platform::StackView& stack, const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& lines,
    std::function<void()> onTick) {
    Views views;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        auto row = std::dynamic_pointer_cast<SubscriberAddressCheckboxView>(
            Utils::getViewFromNib(SubscriberAddressCheckboxView::kNibName));
        // A skipped line gets neither a row nor a divider, and it is missing from the returned
        // views, so it never enters a count. The views that are returned are therefore never null,
        // which ticked and selectAll rely on.
        if (!row || !line) continue;
        row->setSubscriberID(line->id);
        row->checkbox()->addAction(platform::ControlEvent::touchUpInside, [onTick] {
            if (onTick) onTick();
        });
        row->name()->setText(line->name);
        row->phoneNumber()->setText(formatAsPhone(line->mdn));
        // The check box is the row's one stop: a screen reader names it after
        // its line and tells the line's number and address with it.
        row->checkbox()->setAccessibilityLabel(line->name.empty() ? formatAsPhone(line->mdn) : line->name);
        // The number is told here only when the name serves as the label. With an empty name the
        // number is already the label and would be read twice.
        std::string told = line->name.empty() ? std::string() : formatAsPhone(line->mdn);
        // A line without an address leaves both address labels untouched, and a screen reader is
        // told no more than the number.
        if (const auto& address = line->address) {
            std::string street = address->address1;
            // An empty second line is no line: the server sends "" for an address
            // without one, which would leave a blank line in the row.
            if (address->address2 && address->address2->find_first_not_of(" \t") != std::string::npos) {
                street += "\n" + *address->address2;
            }
            // Only the city is recased. The state and zip stay as they came, since capitalized
            // would turn "TX" into "Tx".
            const std::string place = capitalized(address->city) + ", " + address->state + " " + address->zip;
            row->streetAddress()->setAttributedText(
                StyledText::getAttributedText(capitalized(street), ornamentable::FontStyle::Body1));
            row->cityStateZip()->setAttributedText(StyledText::getAttributedText(place, ornamentable::FontStyle::Body1));
            std::string streetTold = capitalized(street);
            // The spoken text runs on in one line, so the break before a second address line
            // becomes a space. Replacing single bytes cannot split an accented letter, because no
            // byte of a multi-byte UTF-8 character equals a line break.
            std::replace(streetTold.begin(), streetTold.end(), '\n', ' ');
            // The comma goes in only after a number; with an empty name the text starts directly
            // with the street.
            told += (told.empty() ? "" : ", ") + streetTold + ", " + place;
        }
        row->checkbox()->setAccessibilityValue(told);
        stack.addArrangedSubview(row);
        views.push_back(row);
        // Chosen by position in `lines`: with three lines, i + 1 is 1, 2 and 3, giving thick,
        // thick and the section break. Skipped lines count as positions too.
        veltroui::StackViews::addDividerView(
            stack, i + 1 < lines.size() ? veltroui::DividerStyle::thick : veltroui::DividerStyle::sectionBreak);
    }
    return views;
}

// Keeps the order of `views`, so the chosen lines stay in the order of the page.
SubscriberAddressRows::Views SubscriberAddressRows::ticked(const Views& views) {
    Views chosen;
    for (const auto& view : views) {
        if (view->checkbox()->isChecked()) chosen.push_back(view);
    }
    return chosen;
}

// Call it after any change to the ticks. `bar` and `next` may each be null and are then passed
// over.
void SubscriberAddressRows::refresh(const Views& views, const std::shared_ptr<ButtonBarView>& bar,
                                    const std::string& selectAllTitle, const std::string& unselectAllTitle,
                                    const std::shared_ptr<platform::Button>& next) {
    const auto count = ticked(views).size();
    if (bar) {
        bar->title()->setAttributedText(StyledText::getAttributedText(countText(count), ornamentable::FontStyle::Body1,
                                                                      std::nullopt, platform::FontWeight::medium));
        // With three rows, two ticks leave the select-all title and the third switches it;
        // clearing one box switches it back.
        bar->button()->setTitle(count == views.size() ? unselectAllTitle : selectAllTitle);
    }
    // One tick is enough to enable it. No upper limit is applied here; the addresses presenter's
    // limit of ten is a matter for its Continue.
    if (next) next->setEnabled(count > 0);
}

// Changes the boxes and the button's title only. The count text and the next button stay as they
// were until refresh runs.
void SubscriberAddressRows::selectAll(platform::Button& sender, const Views& views, const std::string& selectAllTitle,
                                      const std::string& unselectAllTitle) {
    const auto title = sender.title(platform::ControlState::normal);
    if (!title) return;
    // The title doubles as the state: reading `unselectAllTitle` means clear, and any other title
    // means tick. This works because refresh retitles the button when single taps complete or
    // break the full choice.
    const bool tick = *title != unselectAllTitle;
    sender.setTitle(tick ? unselectAllTitle : selectAllTitle);
    for (const auto& view : views) view->checkbox()->setChecked(tick);
    // Every box changed but none where the focus is: a screen reader is told how many lines are chosen now.
    platform::AccessibilityNotice::postAnnouncement(countText(ticked(views).size()));
}

} // namespace veltro
