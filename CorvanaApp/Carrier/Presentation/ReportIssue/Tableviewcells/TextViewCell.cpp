/*
 * Puts a multi-line text view in a list row, limits what can be typed and passes the start and end
 * of editing on to a weakly held listener. The constructor makes the text view, but awakeFromNib
 * makes the cell its delegate, so neither the limit nor the Return handling applies before that
 * has run. Keyboard avoidance stands apart and works on the scroll view and target its caller
 * passes.
 */
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Tableviewcells/TextViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

TextViewCell::TextViewCell() : localTextView_(std::make_shared<platform::TextView>()) {
    stack_->addArrangedSubview(localTextView_);
}

void TextViewCell::registerNib() {
    if (platform::Nib::exists(kNibName)) return;
    platform::Nib::registerNib(kNibName,
                               [] { return std::vector<std::shared_ptr<platform::View>>{std::make_shared<TextViewCell>()}; });
}

void TextViewCell::awakeFromNib() {
    veltroui::ListRowTableViewCell::awakeFromNib();
    // shared_from_this() needs a cell already owned by a shared_ptr, so this can't move into the
    // constructor.
    localTextView_->setDelegate(std::dynamic_pointer_cast<TextViewCell>(shared_from_this()));
    localTextView_->setReturnKeyType(platform::ReturnKeyType::done);
}

void TextViewCell::setPlaceHolderString(std::optional<std::string> text) {
    placeHolderString_ = std::move(text);
    localTextView_->setPlaceholder(placeHolderString_.value_or(""));
}

void TextViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // A null item or one without a title leaves the earlier placeholder standing.
    if (item && item->title) setPlaceHolderString(item->title);
}

void TextViewCell::textViewDidBeginEditing(platform::TextView& textView) {
    if (auto listener = delegate()) listener->textViewDidBeginEditing(textView);
}

void TextViewCell::textViewDidEndEditing(platform::TextView& textView) {
    if (auto listener = delegate()) listener->textViewDidEndEditing(textView);
}

bool TextViewCell::textViewShouldChangeText(platform::TextView& textView, platform::TextRange range,
                                            const std::string& replacement) {
    // Only a lone newline counts as Return; a longer text containing one goes on to the length
    // check.
    if (replacement == "\n") {
        textView.resignFirstResponder();
        return false;
    }
    const std::size_t current = platform::Graphemes::count(textView.text());
    const std::size_t added = platform::Graphemes::count(replacement);
    // A change that shortens the text is taken even when it still leaves
    // more than the limit (an owner may have set a longer text).
    if (added <= range.length) return true;
    // The guard keeps the unsigned subtraction from wrapping. With 198 characters and 3 selected,
    // 195 are kept: inserting 5 gives 200 and is taken, inserting 6 is refused whole, not cut.
    const std::size_t kept = current >= range.length ? current - range.length : 0;
    return kept + added <= kMaximumLength;
}

void TextViewCell::addKeyboardHeight(platform::ScrollView& scrollView, const platform::View& view) {
    scrollView.setContentInset({0, 0, keyboardHeight, 0});
    auto room = scrollView.frame();
    room.height -= keyboardHeight;
    const auto target = view.frame();
    // The room's far edges are outside it: a view whose top lies on the
    // keyboard's edge is wholly under the keyboard.
    const bool inSight = target.x >= room.x && target.x < room.maxX() && target.y >= room.y && target.y < room.maxY();
    if (inSight) return;
    // Brings the view's bottom to the keyboard's edge: a bottom at 450 in a room 350 high scrolls
    // to 100.
    const double top = target.maxY() - room.height;
    scrollView.setContentOffset({scrollView.contentOffset().x, top > 0 ? top : 0}, true);
}

} // namespace veltro
