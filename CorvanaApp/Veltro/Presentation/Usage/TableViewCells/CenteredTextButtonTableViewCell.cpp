/*
 * Builds a button row in code, wires its tap once and fills it from button row items. Creation has
 * two steps, construction and then awakeFromNib, which make() runs in that order. awakeFromNib
 * saves the spacing and content background that decorateCell later restores, so it must come
 * before the first configure. A tap goes from the button through buttonTappedWithSender to the
 * block of the latest bound item.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/CenteredTextButtonTableViewCell.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

namespace veltro {

CenteredTextButtonTableViewCell::CenteredTextButtonTableViewCell()
    : actionButton_(std::make_shared<platform::Button>()), accessoryImage_(std::make_shared<platform::ImageView>()) {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setAlignment(platform::StackView::Alignment::center);
    row->setSpacing(4);
    row->addArrangedSubview(actionButton_);
    row->addArrangedSubview(accessoryImage_);
    // The inner row holds button and image together, so the outer stack centres them as one group.
    stack_->setAlignment(platform::StackView::Alignment::center);
    stack_->addArrangedSubview(row);
    actionButton_->setTitleColor(veltroui::Colors::appBlueColor(), platform::ControlState::normal);
    accessoryImage_->setHidden(true);
}

void CenteredTextButtonTableViewCell::awakeFromNib() {
    veltroui::ListRowTableViewCell::awakeFromNib();
    // A second pass would add another tap action, so one tap would run the block twice, and would
    // save spacing already changed by decorateCell as the original.
    if (wired_) return;
    wired_ = true;
    originalSpacing_ = spacing();
    originalContentBackground_ = contentView()->backgroundColor();
    // The button may outlive the cell in a screen's layout: the tap holds the cell weakly.
    std::weak_ptr<CenteredTextButtonTableViewCell> weak =
        std::static_pointer_cast<CenteredTextButtonTableViewCell>(shared_from_this());
    actionButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto cell = weak.lock()) cell->buttonTappedWithSender();
    });
}

std::shared_ptr<CenteredTextButtonTableViewCell> CenteredTextButtonTableViewCell::make() {
    auto cell = std::make_shared<CenteredTextButtonTableViewCell>();
    cell->awakeFromNib();
    return cell;
}

void CenteredTextButtonTableViewCell::registerNib() {
    // The views come from make() and are therefore already awake; the wired_ check makes a further
    // awakeFromNib on them harmless to the tap and the saved spacing.
    platform::Nib::registerNib(kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{make()}; });
}

void CenteredTextButtonTableViewCell::buttonTappedWithSender() {
    // Calling an empty std::function throws, so a tap before any block is set must stop here.
    if (buttonTapEventBlock) buttonTapEventBlock();
}

platform::EdgeInsets CenteredTextButtonTableViewCell::spacing() const { return stack_->layoutHints().margins; }

void CenteredTextButtonTableViewCell::setSpacing(platform::EdgeInsets spacing) { stack_->setLayoutMargins(spacing); }

void CenteredTextButtonTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto button = std::dynamic_pointer_cast<veltroui::ListRowButtonItem>(item);
    // The cast also gives null for a null item, so the cell then keeps its earlier content and tap
    // block.
    if (!button) return;
    actionButton_->setTitle(button->title, platform::ControlState::normal);
    accessoryImage_->setTintColor(platform::Color::white());
    // A name the application has no picture of gives no picture.
    if (button->imageName) accessoryImage_->setImage(platform::Image::namedIfPresent(*button->imageName));
    if (button->action == rizirara::Action::NONE) disableSelection();
    // Assigned even when the item's block is empty, so a reused cell does not run an earlier row's
    // action.
    buttonTapEventBlock = button->buttonTapEventBlock;
    decorateCell(item);
    veltroui::ListRowTableViewCell::configure(item);
}

void CenteredTextButtonTableViewCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    // Spacing that a screen set through setSpacing is lost here, as each configure with a button
    // item ends up in this method.
    setSpacing(originalSpacing_);
    contentView()->setBackgroundColor(originalContentBackground_);
    if (item && item->style == veltroui::ListRowStyle::style1) {
        contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    }
    if (actionButton_) {
        actionButton_->setTitleFont(veltroui::Fonts::regularRegular());
        accessoryImage_->setHidden(true);
        actionButton_->setTitleColor(veltroui::Colors::appBlueColor(), platform::ControlState::normal);
        setBackgroundColor(platform::Color::white());
        // Top and bottom are replaced, not reduced: saved margins of 12, 16, 12, 16 become -5, 16,
        // -5, 16. Repeated calls give the same result.
        auto tight = spacing();
        tight.top = kTightButtonSpacing;
        tight.bottom = kTightButtonSpacing;
        setSpacing(tight);
    }
    setNeedsLayout();
}

} // namespace veltro
