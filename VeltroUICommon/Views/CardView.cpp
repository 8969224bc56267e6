/*
 * Wraps a view in a rounded card: the card holds a background view, and the background holds the
 * content. Selecting changes the card's border and the background's colour, and keeps the earlier
 * colour to put back. The corner button is made on first request, and the content then moves into
 * a row beside it; the edit button is that same button restyled. Cards are meant to come from
 * wrapping(), though the methods also cope with a missing background.
 */
#include "VeltroUICommon/Views/CardView.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ButtonStyle.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"

namespace veltroui {

std::shared_ptr<CardView> CardView::wrapping(const std::shared_ptr<platform::View>& content, bool applyShadow) {
    auto card = std::make_shared<CardView>();
    card->background_ = std::make_shared<platform::View>();
    card->background_->setBackgroundColor(Colors::appWhiteColor());
    card->background_->setCornerRadius(VeltroUIConstants::CELL_CORNER_RADIUS);
    card->addSubview(card->background_);
    card->content_ = content;
    if (content) card->background_->addSubview(content);
    card->setShadow(applyShadow);
    // The selection border is drawn on the card itself, so the card needs the same radius as the
    // background for the two to line up.
    card->setCornerRadius(VeltroUIConstants::CELL_CORNER_RADIUS);
    card->setLayoutMargins({8, 16, 8, 16});
    return card;
}

void CardView::setSelected(bool selected) {
    // More than a shortcut: selecting twice would otherwise save the selected colour as the card's
    // own, and deselecting could no longer restore it.
    if (selected_ == selected) return;
    selected_ = selected;
    setBorderWidth(selected ? 2.0 : 0.0);
    setBorderColor(selected ? std::optional(Colors::appBlueColor()) : std::nullopt);
    // The border alone would look like the keyboard's focus ring, which is
    // drawn in the same blue: a picked card is filled as well.
    if (background_) {
        if (selected) {
            // Read at the moment of selection, so a colour given to the background after
            // wrapping() is the one restored.
            groundUnselected_ = background_->backgroundColor();
            background_->setBackgroundColor(Colors::selectedChoiceBackgroundColor());
        } else {
            background_->setBackgroundColor(groundUnselected_);
        }
    }
    // Only the selected bit changes; traits set by others are kept.
    setAccessibilityTraits(selected ? accessibilityTraits() | platform::AccessibilityTraits::selected
                                    : accessibilityTraits() & ~platform::AccessibilityTraits::selected);
}

void CardView::setTapAction(std::function<void()> action) {
    // Without this the earlier recogniser would stay attached and its action would run as well.
    if (tap_) removeGestureRecognizer(tap_);
    tap_ = std::make_shared<platform::TapGestureRecognizer>(
        [action = std::move(action)](platform::GestureRecognizer&) {
            if (action) action();
        });
    addGestureRecognizer(tap_);
}

std::shared_ptr<platform::Button> CardView::overflowButton() {
    if (!overflow_) {
        overflow_ = std::make_shared<CorvanaButton>();
        overflow_->setImage(platform::Image::named("ic_overflow"));
        overflow_->setAccessibilityLabel(veltro::getLocalizedString("Accessibility.CardOverflow.Lbl", "LocalizableAccessibility"));
        // The button sits at the card's top right, as wide as its title, the
        // content beside it on the left; the card's own look stays.
        auto corner = std::make_shared<platform::StackView>();
        corner->setAlignment(platform::StackView::Alignment::trailing);
        // However wide the card, the room goes to the content: the button
        // stays its own size at the card's edge (a round "more" stays round).
        corner->setHugsWidth(true);
        corner->addArrangedSubview(overflow_);
        auto row = std::make_shared<platform::StackView>();
        row->setAxis(platform::StackView::Axis::horizontal);
        row->setAlignment(platform::StackView::Alignment::leading);
        row->setSpacing(8);
        // The content was a child of the background until now; content_ still refers to it, so
        // contentView() keeps working.
        if (content_) row->addArrangedSubview(content_);
        row->addArrangedSubview(corner);
        if (background_) background_->addSubview(row);
        else addSubview(row);
    }
    return overflow_;
}

std::shared_ptr<platform::Button> CardView::setOverflowEditButton(std::optional<std::string> title,
                                                                 std::function<void()> action) {
    // Creates the button if there is none yet; afterwards overflowButton() returns this same
    // button in its edit form.
    auto button = overflowButton();
    // Only an absent title falls back to the localised one; an empty string is used as given.
    const auto text = title.value_or(veltro::getLocalizedString("Edit"));
    // The cast holds because overflow_ is only ever assigned a CorvanaButton. The style goes
    // first, since applying it resets the title colour set below.
    std::static_pointer_cast<CorvanaButton>(button)->apply(ButtonStyle::tertiary);
    button->setImage(std::nullopt);
    button->setTitle(text);
    button->setTitleColor(Colors::appBlueColor());
    button->setAccessibilityLabel(text);
    button->setHidden(false);
    // Clears every touch-up action on the button, including those a caller added through
    // overflowButton(), so one tap runs one action.
    button->removeAllActions(platform::ControlEvent::touchUpInside);
    button->addAction(platform::ControlEvent::touchUpInside, [action = std::move(action)] {
        if (action) action();
    });
    return button;
}

} // namespace veltroui
