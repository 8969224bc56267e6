/*
 * Builds one row in code: a nested stack of marker, title and information button, followed by the
 * amount label. The constructor sets up the views; awakeFromNib then hides the marker and the
 * button and connects the tap, which runs whatever block the cell holds at that moment.
 * registerNib puts a factory behind the nib name, so a load by that name makes a new cell.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/DueInfoTableCells/DueInfoCell.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

namespace {

constexpr double kDueInfoIconSide = 20.0;

} // namespace

DueInfoCell::DueInfoCell()
    : titleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      subTitleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::H4)),
      infoButton_(std::make_shared<platform::Button>()),
      promoImage_(std::make_shared<platform::ImageView>()) {
    // The title (with its marker and button) on the left, the amount on the right.
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(8);
    stack_->setAlignment(platform::StackView::Alignment::center);
    // With two arranged views, equal spacing puts the free width between them: the title group
    // sits at the leading edge and the amount at the trailing one.
    stack_->setDistribution(platform::StackView::Distribution::equalSpacing);
    auto titled = std::make_shared<platform::StackView>();
    titled->setAxis(platform::StackView::Axis::horizontal);
    titled->setSpacing(8);
    titled->setAlignment(platform::StackView::Alignment::center);
    promoImage_->setImageNamed(kPromoImage);
    promoImage_->setFixedWidth(kDueInfoIconSide);
    promoImage_->setFixedHeight(kDueInfoIconSide);
    infoButton_->setImage(platform::Image::named(kInfoImage));
    infoButton_->setAccessibilityLabel(NSLocalizedAccessibilityString("More information"));
    infoButton_->setFixedWidth(kDueInfoIconSide);
    infoButton_->setFixedHeight(kDueInfoIconSide);
    titled->addArrangedSubview(promoImage_);
    titled->addArrangedSubview(titleLabel_);
    titled->addArrangedSubview(infoButton_);
    stack_->addArrangedSubview(titled);
    // An amount is one word on one line ("-$5.00"): the title beside it wraps instead.
    subTitleLabel_->setNumberOfLines(1);
    stack_->addArrangedSubview(subTitleLabel_);
}

void DueInfoCell::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<DueInfoCell>()};
    });
}

void DueInfoCell::awakeFromNib() {
    promoImage_->setHidden(true);
    infoButton_->setHidden(true);
    // The action is held by a button that the cell itself holds, so a strong capture would be a
    // cycle and the cell would never be freed. weak_from_this is still empty inside a constructor,
    // so this wiring cannot move there.
    std::weak_ptr<platform::View> weak = weak_from_this();
    infoButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto cell = std::dynamic_pointer_cast<DueInfoCell>(weak.lock())) cell->infoButtonClicked();
    });
    veltroui::ListRowTableViewCell::awakeFromNib();
}

void DueInfoCell::infoButtonClicked() {
    // Calling an empty std::function throws, so a tap with no block set has to be passed over.
    if (buttonTapEventBlock) buttonTapEventBlock();
}

} // namespace veltro
