/*
 * The comment field of the report form is tested through edits made as a person would make them,
 * with a listener noting when editing begins and ends. The tests cover the placeholder, the limit
 * of 200 characters, configuration from a row, and the scrolling that keeps a view above the
 * keyboard. Each field is built anew with its own window, so text and focus do not pass from one
 * case to the next.
 */
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Tableviewcells/TextViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/support/ShownScreen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace text_view_cell_tests {

using platform::UIDriver;
using veltro::TextViewCell;

// Each entry joins the event with the text at that moment, so both the order of events and the
// text they saw can be compared.
struct Listener : veltro::TextViewCellDelegate {
    std::vector<std::string> heard;
    void textViewDidBeginEditing(platform::TextView& view) override { heard.push_back("begin:" + view.text()); }
    void textViewDidEndEditing(platform::TextView& view) override { heard.push_back("end:" + view.text()); }
};

constexpr const char* kPlaceholder = "Tell us more";

// The comment field as the report form sets it up, shown in a window.
struct CommentField {
    // Members are initialised in the order declared: the loop is installed before any view exists,
    // and the cell must precede the window that takes its content view.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<TextViewCell> cell = [] {
        TextViewCell::registerNib();
        return std::dynamic_pointer_cast<TextViewCell>(veltro::Utils::getViewFromNib(TextViewCell::kNibName));
    }();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    testsupport::ShownScreen shown{cell->contentView()};

    CommentField() {
        cell->setPlaceHolderString(kPlaceholder);
        cell->setDelegate(listener);
    }
    std::shared_ptr<platform::TextView> text() const { return cell->localTextView(); }
    // A person's edit of the characters in `range`.
    bool edit(platform::TextRange range, const std::string& replacement) {
        // The result tells whether the change was taken; a refused one leaves the text as it was.
        return text()->userReplaceText(range, replacement);
    }
};

// The placeholder is the text view's own, never its text: an empty field
// stays empty, and a typed text that reads as the placeholder is kept.
TEST(TextViewCellTests, ThePlaceholderIsNeverTheTextAndTypedTextStays) {
    CommentField field;
    EXPECT_EQ(field.text()->text(), "");
    EXPECT_EQ(field.text()->placeholder(), kPlaceholder);
    EXPECT_EQ(field.text()->returnKeyType(), platform::ReturnKeyType::done);
    ASSERT_TRUE(UIDriver::typeText(field.text(), "No bars"));
    EXPECT_EQ(field.text()->text(), "No bars");

    // Return ends the editing and adds no line break; the typed text stays.
    EXPECT_FALSE(field.edit({7, 0}, "\n"));
    EXPECT_FALSE(field.text()->isEditing());
    EXPECT_EQ(field.text()->text(), "No bars");
    EXPECT_EQ(field.listener->heard, (std::vector<std::string>{"begin:", "end:No bars"}));

    // A text of blanks only is neither trimmed nor treated as empty when editing ends.
    CommentField spaces;
    ASSERT_TRUE(UIDriver::typeText(spaces.text(), "  "));
    spaces.text()->resignFirstResponder();
    EXPECT_EQ(spaces.text()->text(), "  ");

    // Nothing typed: the editing ends with an empty text.
    CommentField empty;
    ASSERT_TRUE(empty.text()->becomeFirstResponder());
    EXPECT_FALSE(empty.edit({0, 0}, "\n"));
    EXPECT_EQ(empty.text()->text(), "");
    EXPECT_EQ(empty.listener->heard.back(), "end:");

    CommentField same;
    ASSERT_TRUE(UIDriver::typeText(same.text(), kPlaceholder));
    same.text()->resignFirstResponder();
    // Focusing again is the step that would clear the text if the field told its placeholder by
    // comparing words.
    ASSERT_TRUE(same.text()->becomeFirstResponder());
    EXPECT_EQ(same.text()->text(), kPlaceholder);
}

TEST(TextViewCellTests, ThereAreAtMostTwoHundredCharactersAndEveryShorteningChangeIsTaken) {
    // "é" as e + combining accent: one character, two code points, three bytes.
    const std::string accented = "e\u0301";
    std::string full;
    // This makes 200 characters but 400 code points and 600 bytes, so a limit counted in either of
    // those units would refuse edits that must be taken.
    for (int i = 0; i < 200; ++i) full += accented;
    std::string over;
    for (int i = 0; i < 210; ++i) over += "x";

    struct Case {
        const char* name;
        std::string start;
        platform::TextRange range;
        std::string replacement;
        bool taken;
    };
    // Ranges are a start and a length in characters. At the limit the resulting length decides:
    // 200 - 5 + 5 = 200 is taken, 200 - 5 + 6 = 201 and 190 + 11 = 201 are not. Above it a change
    // needs only to shorten: 210 - 5 + 2 = 207 is taken although still too long, while 210 + 1 =
    // 211 is refused.
    const std::vector<Case> cases{
        {"a 201st character", full, {200, 0}, "a", false},
        {"the 200th character", full.substr(0, full.size() - accented.size()), {199, 0}, "a", true},
        {"a selection replaced by as many characters", full, {10, 5}, "abcde", true},
        {"a selection replaced by one more", full, {10, 5}, "abcdef", false},
        {"a deletion at the limit", full, {199, 1}, "", true},
        {"a paste holding a line break", "Slow", {4, 0}, " in\nthe lobby", true},
        {"a paste past the limit", std::string(190, 'y'), {190, 0}, std::string(11, 'z'), false},
        {"a deletion above the limit", over, {0, 1}, "", true},
        {"a shortening replacement above the limit", over, {0, 5}, "ab", true},
        {"a lengthening change above the limit", over, {0, 0}, "a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommentField field;
        ASSERT_TRUE(field.text()->becomeFirstResponder());
        // Setting the text directly goes past the check on edits, which is how a field comes to
        // hold 210 characters.
        field.text()->setText(c.start);
        EXPECT_EQ(field.edit(c.range, c.replacement), c.taken);
        // Editing goes on after every case, also after the paste with a line break; a lone line
        // break is what ends it in the placeholder test.
        EXPECT_TRUE(field.text()->isEditing());
    }
}

TEST(TextViewCellTests, ConfigureMakesTheRowTitleThePlaceholderAndKeepsTheText) {
    veltroui::ListRowItem::Params params;
    params.id = "comment";
    params.title = "From the row";
    auto item = veltroui::ListRowItem::make(std::move(params));

    CommentField empty;
    empty.cell->configure(item);
    EXPECT_EQ(empty.text()->placeholder(), "From the row");
    EXPECT_EQ(empty.text()->text(), "");

    CommentField typed;
    ASSERT_TRUE(UIDriver::typeText(typed.text(), "Mine"));
    typed.cell->configure(item);
    // Configuring with no row changes nothing: both the typed text and the placeholder of the last
    // row remain.
    typed.cell->configure(nullptr);
    EXPECT_EQ(typed.text()->text(), "Mine");
    EXPECT_EQ(typed.text()->placeholder(), "From the row");
}

TEST(TextViewCellTests, KeyboardRoomIsLeftAndALowViewIsScrolledIntoSight) {
    CommentField field;
    auto scroll = std::make_shared<platform::ScrollView>(platform::Rect{0, 0, 375, 600});
    scroll->setContentSize({375, 1500});

    // The room above the keyboard is the scroll view's top 600 - 300 points.
    struct Case {
        const char* name;
        double top;       // of the view, 80 points tall
        double scrolled;  // the offset after
    };
    const double room = 600 - veltro::keyboardHeight;
    // The view's top edge decides. At 299 it starts above the keyboard and nothing scrolls, though
    // its bottom at 379 is covered. From 300 on, the offset brings its bottom to the keyboard's
    // edge: 300 + 80 - 300 = 80, and 500 + 80 - 300 = 280.
    const Case cases[] = {
        {"high up", 200, 0},
        {"just above the keyboard's edge", room - 1, 0},
        {"on the keyboard's edge", room, room + 80 - room},
        {"low down", 500, 500 + 80 - room},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scroll view, so the offset left by the case before has to be
        // cleared.
        scroll->setContentOffset({0, 0}, false);
        auto view = std::make_shared<platform::View>(platform::Rect{0, c.top, 375, 80});
        field.cell->addKeyboardHeight(*scroll, *view);
        // The inset is set and not added to: it is still one keyboard height after the fourth call
        // on the same scroll view.
        EXPECT_EQ(scroll->contentInset().bottom, veltro::keyboardHeight);
        EXPECT_EQ(scroll->contentInset().top, 0);
        EXPECT_EQ(scroll->contentOffset().y, c.scrolled);
    }
}

} // namespace text_view_cell_tests
