/*
 * Lays out and colours one comparison row: a title bar above two equally wide columns of two texts
 * each. The constructor builds the view tree, awakeFromNib applies the colours, and each layout
 * pass fits the tree to the cell's frame. Hiding a column's upper text also rearranges that
 * column, and a flag per side remembers it, because cells are reused and the same call comes
 * again. Nothing here undoes the arrangement, so a reused cell keeps it.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/DeclineOptionDetailCollectionViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ViewLayout.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {

// Both texts are arranged views of the stack, upper first. pullToMiddle relies on that order when
// it hides the upper one and adds a view after the lower.
std::shared_ptr<platform::StackView> column(const std::shared_ptr<ornamentable::StyledLabel>& upper,
                                            const std::shared_ptr<ornamentable::StyledLabel>& lower) {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setSpacing(2);
    stack->setLayoutMargins({6, 8, 6, 8});
    stack->addArrangedSubview(upper);
    stack->addArrangedSubview(lower);
    return stack;
}

// The column's lower text alone, in the column's vertical middle: equal room
// above it and below it, down to an empty view at the column's foot.
void pullToMiddle(platform::StackView& column, ornamentable::StyledLabel& upper, bool alreadyPulled) {
    // A hidden arranged view takes no part in the stack's layout, so the lower text becomes the
    // first one placed.
    upper.setHidden(true);
    column.setDistribution(platform::StackView::Distribution::equalCentering);
    // The empty view may be added only once. A second one would leave three views to spread out
    // instead of two, and the text would move up from the middle.
    if (!alreadyPulled) column.addArrangedSubview(std::make_shared<platform::View>());
}

} // namespace

DeclineOptionDetailCollectionViewCell::DeclineOptionDetailCollectionViewCell()
    : platform::CollectionViewCell(kReuseIdentifier),
      topTitleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      topLeftTitleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      bottomLeftTitleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      topRightTitleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      bottomRightTitleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)) {
    topTitleLabel_->setLayoutMargins({2, 8, 2, 8});
    leftContainerView_ = column(topLeftTitleLabel_, bottomLeftTitleLabel_);
    rightContainerView_ = column(topRightTitleLabel_, bottomRightTitleLabel_);
    auto columns = std::make_shared<platform::StackView>();
    columns->setAxis(platform::StackView::Axis::horizontal);
    // Equal widths keep the column edge at half the row whatever the texts' lengths, so the edges
    // line up from row to row.
    columns->setDistribution(platform::StackView::Distribution::fillEqually);
    columns->addArrangedSubview(leftContainerView_);
    columns->addArrangedSubview(rightContainerView_);
    rowStack_ = std::make_shared<platform::StackView>();
    rowStack_->setAxis(platform::StackView::Axis::vertical);
    rowStack_->addArrangedSubview(topTitleLabel_);
    rowStack_->addArrangedSubview(columns);
    contentView()->addSubview(rowStack_);
}

// The nib's content is made in code: the factory builds a new cell for each load, so no two loads
// share views.
void DeclineOptionDetailCollectionViewCell::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<DeclineOptionDetailCollectionViewCell>()};
    });
}

void DeclineOptionDetailCollectionViewCell::awakeFromNib() {
    platform::CollectionViewCell::awakeFromNib();
    setUpView();
}

// Sets colours only and leaves texts and the one-text arrangement alone, so calling it again does
// no harm to a filled row.
void DeclineOptionDetailCollectionViewCell::setUpView() {
    topTitleLabel_->setBackgroundColor(platform::Color::black());
    topTitleLabel_->setTextColor(platform::Color::white());
    leftContainerView_->setBackgroundColor(veltroui::Colors::appYellowColor2());
    rightContainerView_->setBackgroundColor(platform::Color::white());
    for (const auto& label : {topLeftTitleLabel_, bottomLeftTitleLabel_, topRightTitleLabel_, bottomRightTitleLabel_}) {
        label->setTextColor(platform::Color::black());
    }
}

void DeclineOptionDetailCollectionViewCell::hideTopLeftLabel() {
    // The old flag value is passed before it is set below. Setting it first would make the first
    // call skip the empty view that the centring needs.
    pullToMiddle(*leftContainerView_, *topLeftTitleLabel_, leftPulledToMiddle_);
    leftPulledToMiddle_ = true;
}

void DeclineOptionDetailCollectionViewCell::hideTopRightLabel() {
    pullToMiddle(*rightContainerView_, *topRightTitleLabel_, rightPulledToMiddle_);
    rightPulledToMiddle_ = true;
}

// Gives the content view the cell's size at origin 0,0 and then pins the row to it. The size must
// come first, as the row is fitted to its superview. It is public so that the panel can refit its
// cells right after changing the row width, without waiting for a layout pass.
void DeclineOptionDetailCollectionViewCell::fitContent() {
    contentView()->setFrame({0, 0, frame().width, frame().height});
    ViewLayout::pinViewFlushToSuperView(*rowStack_);
}

void DeclineOptionDetailCollectionViewCell::layoutSubviews() {
    platform::CollectionViewCell::layoutSubviews();
    // Runs after the base class's pass, so the row's own fit is the last word on the content
    // view's frame.
    fitContent();
}

} // namespace veltro
