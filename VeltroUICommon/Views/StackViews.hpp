#pragma once

#include "Platform/UI/Color.hpp"
#include "VeltroUICommon/Items/DividerStyle.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class StackView;
class View;
}

namespace veltroui {

class CardView;

// Building pages on stack views. An index places the view there (clamped);
// no index appends.
class StackViews {
public:
    // Nothing happens for a null view; `isCardView` wraps it in a card first.
    static void addOptionalArrangedSubview(platform::StackView& stack, const std::shared_ptr<platform::View>& view,
                                           bool isCardView = false, std::optional<std::size_t> atIndex = std::nullopt);
    static std::shared_ptr<platform::View> addSpacerView(platform::StackView& stack,
                                                         platform::Color color = platform::Color::clear(),
                                                         double height = VeltroUIConstants::SPACER_HEIGHT,
                                                         std::optional<std::size_t> atIndex = std::nullopt);
    static std::shared_ptr<platform::View> addDividerView(platform::StackView& stack, DividerStyle style,
                                                          std::optional<std::size_t> atIndex = std::nullopt);
    static std::shared_ptr<platform::View> addHeader(platform::StackView& stack, const std::string& text,
                                                     std::optional<std::size_t> atIndex = std::nullopt);
    // Removes every arranged view from the stack (and from the view tree).
    static void clearStack(platform::StackView& stack);
    // The same, handing the views back: a long page's rows can then be let go
    // a few at a time (letGoOfSome) rather than all in the turn that clears.
    static std::vector<std::shared_ptr<platform::View>> takeArrangedSubviews(platform::StackView& stack);
    // Lets go of the share of `views` that leaves none after `turnsLeft` more calls.
    static void letGoOfSome(std::vector<std::shared_ptr<platform::View>>& views, std::size_t turnsLeft);

    // The view wrapped in a card.
    static std::shared_ptr<CardView> getCardView(const std::shared_ptr<platform::View>& view, bool applyShadow = true);
    static void addCardShadow(platform::View& view, double cornerRadius = VeltroUIConstants::CELL_CORNER_RADIUS);
};

} // namespace veltroui
