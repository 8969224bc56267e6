/*
 * Helpers that fill and empty stack views. The adding functions make or wrap a view and pass it to
 * place(), which alone chooses between inserting and appending. Emptying goes through
 * takeArrangedSubviews(), whose result can be dropped at once or handed to letGoOfSome() turn by
 * turn.
 */
#include "VeltroUICommon/Views/StackViews.hpp"

#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/SectionHeaderView.hpp"

#include <algorithm>
#include <vector>

namespace veltroui {

namespace {
void place(platform::StackView& stack, const std::shared_ptr<platform::View>& view, std::optional<std::size_t> at) {
    if (at) {
        stack.insertArrangedSubview(view, *at);
    } else {
        stack.addArrangedSubview(view);
    }
}
} // namespace

void StackViews::addOptionalArrangedSubview(platform::StackView& stack, const std::shared_ptr<platform::View>& view,
                                            bool isCardView, std::optional<std::size_t> atIndex) {
    // Checked before wrapping, so a null view never leaves an empty card in the stack.
    if (!view) return;
    place(stack, isCardView ? std::static_pointer_cast<platform::View>(getCardView(view, true)) : view, atIndex);
}

std::shared_ptr<platform::View> StackViews::addSpacerView(platform::StackView& stack, platform::Color color,
                                                          double height, std::optional<std::size_t> atIndex) {
    auto spacer = VeltroUIUtils::getSpacerView(color, height);
    place(stack, spacer, atIndex);
    return spacer;
}

std::shared_ptr<platform::View> StackViews::addDividerView(platform::StackView& stack, DividerStyle style,
                                                           std::optional<std::size_t> atIndex) {
    auto divider = VeltroUIUtils::getDividerView(style);
    // When the style yields no divider, the stack is left alone and the caller gets null.
    if (divider) place(stack, divider, atIndex);
    return divider;
}

std::shared_ptr<platform::View> StackViews::addHeader(platform::StackView& stack, const std::string& text,
                                                      std::optional<std::size_t> atIndex) {
    auto header = SectionHeaderView::make(text);
    place(stack, header, atIndex);
    return header;
}

// The returned list is dropped here, so views that nobody else holds are destroyed within this
// call.
void StackViews::clearStack(platform::StackView& stack) { takeArrangedSubviews(stack); }

std::vector<std::shared_ptr<platform::View>> StackViews::takeArrangedSubviews(platform::StackView& stack) {
    // From the last view on: each leaves from the end of the stack's lists.
    std::vector<std::shared_ptr<platform::View>> arranged = stack.arrangedSubviews();
    // The loop walks a copy, because each removal changes the stack's own list; the copy also
    // keeps the views alive for the caller.
    for (auto it = arranged.rbegin(); it != arranged.rend(); ++it) {
        (*it)->removeFromSuperview();  // no longer arranged either
    }
    return arranged;
}

// The turn count includes this call, and the share is rounded up so that the last turn is never
// left with more than the others. Ten views with 3, 2 and then 1 turns left shrink to 6, 3 and 0.
// Views go from the end of the list, and a count of 0 or 1 drops them all.
void StackViews::letGoOfSome(std::vector<std::shared_ptr<platform::View>>& views, std::size_t turnsLeft) {
    const std::size_t share = turnsLeft <= 1 ? views.size() : (views.size() + turnsLeft - 1) / turnsLeft;
    views.resize(views.size() - std::min(share, views.size()));
}

std::shared_ptr<CardView> StackViews::getCardView(const std::shared_ptr<platform::View>& view, bool applyShadow) {
    return CardView::wrapping(view, applyShadow);
}

void StackViews::addCardShadow(platform::View& view, double cornerRadius) {
    view.setCornerRadius(cornerRadius);
    view.setShadow(true);
}

} // namespace veltroui
