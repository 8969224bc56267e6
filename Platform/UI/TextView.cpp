/*
 * Runs a text view's editing and link taps, and works out its spoken text and its height. A user's
 * edit begins editing if needed, asks the delegate, replaces the text and then reports the change.
 * The height is an estimate from character counts and font size, not a measured layout.
 */
#include "Platform/UI/TextView.hpp"

#include "Platform/Text/Graphemes.hpp"
#include "Platform/UI/Application.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

void TextView::setPlaceholder(std::string placeholder) { assign(placeholder_, std::move(placeholder)); }
void TextView::setEditable(bool editable) { assign(editable_, editable); }
void TextView::setScrollEnabled(bool enabled) { assign(scrollEnabled_, enabled); }
void TextView::setTextContainerInset(EdgeInsets inset) {
    // An inset never set differs from one of all zeros: contentHeight() allows 16.0 of room for
    // the first and none for the second.
    if (textContainerInset_ == inset) return;
    assign(textContainerInset_, std::optional<EdgeInsets>(inset));
    setNeedsLayout();
}
void TextView::setReturnKeyType(ReturnKeyType type) { assign(returnKeyType_, type); }

bool TextView::becomeFirstResponder() {
    if (editing_) return true;
    if (!canBecomeFirstResponder()) return false;
    auto self = shared_from_this();
    if (auto d = delegate(); d && !d->textViewShouldBeginEditing(*this)) return false;
    if (auto current = currentFirstResponder(); current && current.get() != this && !current->resignFirstResponder()) {
        return false;
    }
    setCurrentFirstResponder(self);
    editing_ = true;
    if (auto d = delegate()) d->textViewDidBeginEditing(*this);
    return true;
}

bool TextView::resignFirstResponder() {
    if (!editing_) return true;
    auto self = shared_from_this();
    // The delegate is not asked here, only told afterwards, and both paths return true.
    if (isFirstResponder()) setCurrentFirstResponder(nullptr);
    editing_ = false;
    if (auto d = delegate()) d->textViewDidEndEditing(*this);
    return true;
}

bool TextView::userReplaceText(TextRange graphemes, const std::string& replacement) {
    if (!editing_) {
        // A copy, since text() returns a reference that would follow the change and hide it from
        // the comparison below. Say the view shows "Note" and the key arrives at {4, 0}: if the
        // delegate empties the text as editing begins, the range becomes {0, 0}, where the old one
        // would be refused as out of range.
        const std::string shown = text();
        if (!becomeFirstResponder()) return false;
        // Beginning to edit gave the view another text (a placeholder went):
        // the keystroke that began it goes at the end of the new text.
        if (text() != shown) graphemes = {Graphemes::count(text()), 0};
    }
    if (graphemes.end() > Graphemes::count(text())) return false;
    auto self = shared_from_this();
    if (auto d = delegate(); d && !d->textViewShouldChangeText(*this, graphemes, replacement)) return false;
    setText(TextRanges::replacingGraphemes(text(), graphemes, replacement));
    if (auto d = delegate()) d->textViewDidChange(*this);
    return true;
}

bool TextView::userTapLink(const std::string& link) {
    if (!attributedText()) return false;
    const auto links = attributedText()->links();
    // False means the styled text holds no such link. A link it does hold returns true even when
    // the delegate keeps it from being opened.
    if (std::find(links.begin(), links.end(), link) == links.end()) return false;
    auto self = shared_from_this();
    const bool open = delegate() ? delegate()->textViewShouldInteractWithURL(*this, link) : true;
    if (open) {
        Application::shared()->open(link);
    }
    return true;
}

std::string TextView::spokenText() const {
    auto own = View::spokenText();
    return own.empty() ? text() : own;
}

double TextView::contentHeight(double width) const {
    // Takes a character to be half the point size wide: at size 17 that is 8.5, so a width of 340
    // holds 40 a line. The lower limits of 1 keep both divisions from dividing by zero, and a
    // width of zero or less assumes 60 a line.
    const double glyph = std::max(1.0, font().pointSize * 0.5);
    const double perLine = width > 0 ? std::max(1.0, std::floor(width / glyph)) : 60.0;
    // An empty view is as tall as its hint, so that the whole hint shows.
    const std::string& shown = text().empty() ? placeholder() : text();
    const double chars = static_cast<double>(Graphemes::count(shown));
    // Each newline adds a full line to the wrapped count: at 40 a line, 100 characters with two
    // newlines make 3 + 2 = 5 lines. Empty text still counts as one.
    const double lines = std::max(1.0, std::ceil(chars / perLine)) +
                         static_cast<double>(std::count(shown.begin(), shown.end(), '\n'));
    const double room = textContainerInset_ ? textContainerInset_->top + textContainerInset_->bottom : 16.0;
    return lines * font().lineHeight() + room;
}

} // namespace platform
