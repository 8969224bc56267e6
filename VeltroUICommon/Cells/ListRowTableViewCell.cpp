/*
 * Gives list-row cells their shared look, spinner and reuse handling. Subclasses put their views
 * into stack_, and those that colour labels do so after the base's decorateCell has applied the
 * item's style. keepLookForReuse takes a snapshot of the look, awakeFromNib triggers it, and
 * prepareForReuse puts it back before the next row. The snapshot must be taken before a row's
 * style is applied, or that style would become the look each later row starts from.
 */
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"

namespace veltroui {

ListRowTableViewCell::ListRowTableViewCell() {
    setBackgroundColor(Colors::appWhiteColor());
    // The content view itself is the stack, so contentView must return a StackView; the lines
    // below use the result directly.
    stack_ = std::dynamic_pointer_cast<platform::StackView>(contentView());
    stack_->setSpacing(4);
    stack_->setLayoutMargins(VeltroUIConstants::CELL_EDGE_INSETS);
    indicator_ = std::make_shared<platform::ActivityIndicatorView>();
    addSubview(indicator_);
}

std::shared_ptr<platform::Label> ListRowTableViewCell::makeLabel(ornamentable::FontStyle style) {
    auto label = std::make_shared<platform::Label>();
    label->setNumberOfLines(0);
    label->setFont(FontStyles::GetFont(style));
    return label;
}

void ListRowTableViewCell::setLabelText(platform::Label& label,
                                        const std::optional<platform::AttributedString>& attributed,
                                        const std::optional<std::string>& plain) {
    if (attributed) {
        label.setAttributedText(attributed);
    } else {
        label.setText(plain.value_or(""));
    }
}

platform::Color ListRowTableViewCell::textColorFor(std::optional<Style> style) {
    // An absent style never equals style4, so it gets black as well.
    if (style == Style::style4) return Colors::appBlueColor();
    return Colors::appBlackColor();
}

// Background, corners, shadow and separator go back to plain values first, so each style states
// only its differences. The accessory is not among them: styles 0, 1, 2 and 5 keep what configure
// or an earlier call set.
void ListRowTableViewCell::decorateCell(const std::shared_ptr<ListRowItem>& item) {
    const auto style = item ? item->style : std::nullopt;
    setBackgroundColor(Colors::appWhiteColor());
    setCornerRadius(0);
    setShadow(false);
    setSeparatorInset({});
    auto margins = VeltroUIConstants::CELL_EDGE_INSETS;
    if (!style) {
        stack_->setLayoutMargins(margins);
        return;
    }
    switch (*style) {
        case Style::style0: break;
        case Style::style1: setBackgroundColor(Colors::appBackgroundColor()); break;
        case Style::style2:
            setCornerRadius(VeltroUIConstants::CELL_CORNER_RADIUS);
            setShadow(true);
            break;
        // The styles of a selection list: the current choice, the other
        // choices and a row that leads to another screen.
        case Style::style3:
            // item cannot be null here: a style is only found on an existing item.
            if (item->action != rizirara::Action::NONE) setAccessoryType(AccessoryType::disclosureIndicator);
            break;
        case Style::style4: setAccessoryType(AccessoryType::checkmark); break;
        case Style::style5:
            margins = {2, 16, 2, 16};
            setSeparatorInset({0, 10000, 0, 0});
            break;
        case Style::style6: setAccessoryType(AccessoryType::none); break;
    }
    stack_->setLayoutMargins(margins);
}

void ListRowTableViewCell::disableSelection() {
    selectionDisabled_ = true;
    setSelectionStyle(SelectionStyle::none);
    // A row that only shows something: no stop for the keyboard, no selection for a screen reader.
    setAccessibilityTraits(accessibilityTraits() | platform::AccessibilityTraits::staticText);
}

void ListRowTableViewCell::startIndicator(std::function<void()> completion) {
    // The spinner turns in white: the cells that show one are dark.
    indicator_->setTintColor(platform::Color::white());
    indicator_->startAnimating();
    // Runs before this method returns; it does not wait for the animation.
    if (completion) completion();
}

void ListRowTableViewCell::stopIndicator(std::function<void()> completion) {
    indicator_->stopAnimating();
    if (completion) completion();
}

bool ListRowTableViewCell::isIndicating() const { return indicator_->isAnimating(); }

void ListRowTableViewCell::keepLookForReuse() {
    // The values match BuiltLook's fields by position, so a field added there needs its value at
    // the same place here.
    builtLook_ = BuiltLook{backgroundColor(), cornerRadius(),      hasShadow(),       separatorInset(),
                           stack_->layoutHints().margins, accessoryType(), accessoryView(), selectionStyle(),
                           selectionDisabled_,            isUserInteractionEnabled()};
}

void ListRowTableViewCell::awakeFromNib() {
    BaseTableViewCell::awakeFromNib();
    keepLookForReuse();
}

void ListRowTableViewCell::prepareForReuse() {
    BaseTableViewCell::prepareForReuse();
    indicator_->stopAnimating();
    // A cell whose look was never kept gets only the base's reset and its spinner stopped.
    if (!builtLook_) return;
    const auto& look = *builtLook_;
    setBackgroundColor(look.background);
    setCornerRadius(look.cornerRadius);
    setShadow(look.shadow);
    setSeparatorInset(look.separatorInset);
    stack_->setLayoutMargins(look.margins);
    setAccessoryType(look.accessoryType);
    if (accessoryView() != look.accessoryView) setAccessoryView(look.accessoryView);
    setSelectionStyle(look.selectionStyle);
    // Set directly, as disableSelection can only switch selection off and the kept look may have
    // it on.
    selectionDisabled_ = look.selectionDisabled;
    // Only the staticText bit follows the kept look; other traits stay. A row disabled after
    // waking loses the bit here, one disabled in its constructor keeps it.
    const auto traits = accessibilityTraits() & ~platform::AccessibilityTraits::staticText;
    setAccessibilityTraits(look.selectionDisabled ? traits | platform::AccessibilityTraits::staticText : traits);
    setUserInteractionEnabled(look.userInteractionEnabled);
}

} // namespace veltroui
