/*
 * Builds the labels, title columns and detail blocks that cells lay out, through static functions
 * that keep no state. The labels all start in styledLabel; titleColumn stacks two of them, and
 * addDetailBlock adds such a column, with a marker and an edit button, to a row the caller owns.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"

#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

std::shared_ptr<ornamentable::StyledLabel> CellOutlets::styledLabel(ornamentable::FontStyle style) {
    auto label = ornamentable::StyledLabel::make();
    // Zero means no line limit; a caller that wants a single line sets it afterwards, as the pill
    // cell does.
    label->setNumberOfLines(0);
    label->setStyle(style);
    return label;
}

// Assigns neither overrideTextColor nor the line count.
void CellOutlets::clear(ornamentable::StyledLabel& label) {
    label.setText("");
    label.setHidden(false);
    label.setTextAlignment(platform::TextAlignment::natural);
    label.refresh();
}

CellOutlets::TitleColumn CellOutlets::titleColumn() {
    TitleColumn texts{std::make_shared<platform::StackView>(), styledLabel(ornamentable::FontStyle::CellTitle),
                      styledLabel(ornamentable::FontStyle::Body1)};
    texts.column->setAxis(platform::StackView::Axis::vertical);
    texts.column->setSpacing(4);
    texts.column->addArrangedSubview(texts.title);
    texts.column->addArrangedSubview(texts.subTitle);
    return texts;
}

CellOutlets::DetailBlock CellOutlets::addDetailBlock(platform::StackView& row) {
    row.setAxis(platform::StackView::Axis::horizontal);
    row.setSpacing(12);
    DetailBlock block{titleColumn(), std::make_shared<platform::ImageView>(),
                      styledLabel(ornamentable::FontStyle::Body1), std::make_shared<veltroui::CorvanaButton>()};
    // This stack is not in the returned block, so a caller hides the marker through its image and
    // label.
    auto marker = std::make_shared<platform::StackView>();
    marker->setSpacing(6);
    block.incompleteImage->setImageNamed(kIncompleteImage);
    block.incompleteImage->setFixedWidth(16);
    block.incompleteImage->setFixedHeight(16);
    block.incompleteLabel->overrideTextColor = veltroui::Colors::appRedColor();
    block.incompleteLabel->refresh();
    marker->addArrangedSubview(block.incompleteImage);
    marker->addArrangedSubview(block.incompleteLabel);
    block.texts.column->addArrangedSubview(marker);
    // The block holds the button by its base type; the unchecked cast relies on its having been
    // made as a CorvanaButton above.
    std::static_pointer_cast<veltroui::CorvanaButton>(block.editButton)->apply(veltroui::ButtonStyle::tertiary);
    // The edit button keeps its title's width at the row's end, however wide
    // the row: the room goes to the texts.
    block.editButton->setHugsWidth(true);
    row.addArrangedSubview(block.texts.column);
    row.addArrangedSubview(block.editButton);
    return block;
}

} // namespace veltro
