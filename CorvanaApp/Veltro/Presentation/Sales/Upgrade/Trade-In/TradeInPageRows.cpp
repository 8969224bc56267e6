/*
 * Builds the rows shared by the trade-in pages into stacks handed in by the caller, keeping no
 * state of its own. The explanation is appended to what the stack holds, while the Continue button
 * comes after a rebuild of the bottom area.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInPageRows.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

void TradeInPageRows::addExplanation(platform::StackView& stack, const std::optional<std::string>& title,
                                     const std::optional<std::string>& text) {
    StackViewRowBuilders::addSectionTitle(stack, title);
    auto row = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    // The section title has already been added at this point and stays without its text.
    if (!row) return;
    // Zero means no line limit, so a long explanation wraps instead of being cut off.
    row->titleLabel()->setNumberOfLines(0);
    // An absent text is set as nullopt and not skipped, so the label does not keep whatever the
    // nib gave it.
    row->titleLabel()->setAttributedText(
        text ? std::optional<platform::AttributedString>(
                   StyledText::getAttributedText(*text, ornamentable::FontStyle::Body1))
             : std::nullopt);
    veltroui::StackViews::addOptionalArrangedSubview(stack, row->contentView());
}

std::shared_ptr<veltroui::ListRowButtonTableViewCell> TradeInPageRows::addContinueButton(
    platform::StackView& bottom, const std::function<void(platform::StackView&)>& rebuild, const std::string& title,
    std::function<void()> tapped) {
    // Must precede the button: the rebuild lays the area out again, and the position given below
    // refers to the result.
    if (rebuild) rebuild(bottom);
    auto row = StackViewRowBuilders::addButtonView(bottom, 2);
    auto button = row ? row->button() : nullptr;
    // The row may itself be null here, so callers must be ready for an empty result.
    if (!button) return row;
    button->setTitle(title);
    button->setLook(true, false);
    // The button keeps the action, so the action should not own the row or its owner.
    button->addAction(platform::ControlEvent::touchUpInside, std::move(tapped));
    return row;
}

} // namespace veltro
