/*
 * Builds in code the layout the nib name stands for: two equal columns, each with a caption, an
 * amount and a struck amount in a row of its own. The registered factory connects the outlets
 * before awakeFromNib(), so a loaded cell has its labels and both layout rules by then. The rules
 * are plain flags: setting one moves nothing until applyConstraints() turns them into hidden or
 * visible rows.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/Views/DueViewTableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

namespace due_view_cell {

using ornamentable::FontStyle;
using platform::StackView;

// Also wraps a single struck label, with spacing 0. That wrapper can be hidden to give up its room
// while the label's own hidden state stays with the caller.
std::shared_ptr<StackView> amountColumn(const std::vector<std::shared_ptr<platform::View>>& views, double spacing = 2) {
    auto stack = std::make_shared<StackView>();
    stack->setAxis(StackView::Axis::vertical);
    stack->setSpacing(spacing);
    for (const auto& view : views) stack->addArrangedSubview(view);
    return stack;
}

} // namespace due_view_cell

using namespace due_view_cell;

DueViewTableViewCell::DueViewTableViewCell() = default;

void DueViewTableViewCell::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        auto cell = std::make_shared<DueViewTableViewCell>();
        cell->connectOutlets();
        cell->awakeFromNib();
        return std::vector<std::shared_ptr<platform::View>>{cell};
    });
}

// The captions and amounts go through local pointers because their members are weak: the locals
// keep the labels alive until the columns hold them. The struck labels are owned by their members.
void DueViewTableViewCell::connectOutlets() {
    auto todayCaption = CellOutlets::styledLabel(FontStyle::Legal);
    auto todayValue = CellOutlets::styledLabel(FontStyle::H4);
    auto monthlyCaption = CellOutlets::styledLabel(FontStyle::Legal);
    auto monthlyValue = CellOutlets::styledLabel(FontStyle::H4);
    strikedDueTodayValue_ = CellOutlets::styledLabel(FontStyle::Legal);
    strikedDueMonthlyValue_ = CellOutlets::styledLabel(FontStyle::Legal);
    dueTodayLabel_ = todayCaption;
    dueTodayValueLabel_ = todayValue;
    dueMonthlyLabel_ = monthlyCaption;
    dueMonthlyValueLabel_ = monthlyValue;
    strikedTodayRow_ = amountColumn({strikedDueTodayValue_}, 0);
    strikedMonthlyRow_ = amountColumn({strikedDueMonthlyValue_}, 0);

    columns_ = std::make_shared<StackView>();
    columns_->setAxis(StackView::Axis::horizontal);
    columns_->setDistribution(StackView::Distribution::fillEqually);
    columns_->setSpacing(16);
    columns_->addArrangedSubview(amountColumn({todayCaption, todayValue, strikedTodayRow_}));
    columns_->addArrangedSubview(amountColumn({monthlyCaption, monthlyValue, strikedMonthlyRow_}));
    stack_->setLayoutMargins({4, 16, 4, 16});
    stack_->addArrangedSubview(columns_);

    // As laid out: the amounts end the cell, the struck row takes no room.
    monthlyValueToSuperViewConstraint_ = std::make_shared<LayoutConstraint>(LayoutConstraint{true});
    // Starts out of force, so the applyConstraints() below hides both struck rows at once.
    strikedValueToSuperViewConstraint_ = std::make_shared<LayoutConstraint>(LayoutConstraint{false});
    applyConstraints();
}

// For true the struck flag becomes true and the other false, so both struck rows are unhidden,
// even if just today's amount has a struck value. A cell whose outlets were not connected has
// neither rule nor rows, and the call then changes nothing.
void DueViewTableViewCell::showStrikedLabels(bool show) {
    if (show) {
        if (strikedValueToSuperViewConstraint_) strikedValueToSuperViewConstraint_->isActive = true;
        if (monthlyValueToSuperViewConstraint_) monthlyValueToSuperViewConstraint_->isActive = false;
    } else {
        if (strikedValueToSuperViewConstraint_) strikedValueToSuperViewConstraint_->isActive = false;
        if (monthlyValueToSuperViewConstraint_) monthlyValueToSuperViewConstraint_->isActive = true;
    }
    applyConstraints();
}

void DueViewTableViewCell::applyConstraints() {
    // With the struck row in force both columns keep its room, so the
    // amounts stay level when only one of them is struck.
    const bool room = strikedValueToSuperViewConstraint_ && strikedValueToSuperViewConstraint_->isActive;
    if (strikedTodayRow_) strikedTodayRow_->setHidden(!room);
    if (strikedMonthlyRow_) strikedMonthlyRow_->setHidden(!room);
}

} // namespace veltro
