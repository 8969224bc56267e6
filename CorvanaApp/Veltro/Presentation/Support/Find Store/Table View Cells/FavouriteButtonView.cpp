/*
 * A row of a checkbox and a title that reports taps on the box but leaves the checked state to its
 * owner. A tap runs buttonTapEventBlock, and the owner answers through setSelected.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Find Store/Table View Cells/FavouriteButtonView.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"

#include <vector>

namespace veltro {

FavouriteButtonView::FavouriteButtonView()
    : title_(std::make_shared<platform::Label>()), checkIconButton_(std::make_shared<veltroui::RoundedCheckbox>()),
      selectOptionButton_(std::make_shared<platform::Button>()) {
    setAxis(Axis::horizontal);
    setSpacing(12);
    checkIconButton_->setFixedWidth(24);
    checkIconButton_->setFixedHeight(24);
    title_->setNumberOfLines(0);
    addArrangedSubview(checkIconButton_);
    addArrangedSubview(title_);
    // The box's own tap would flip it; the owner decides its state instead.
    std::weak_ptr<veltroui::RoundedCheckbox> box = checkIconButton_;
    // The box keeps this action, so a strong pointer to the box in it would form a cycle.
    checkIconButton_->addAction(platform::ControlEvent::touchUpInside, [this, box] {
        // Undone before buttonTap runs, so the owner's block finds the state from before the tap.
        if (auto shown = box.lock()) shown->setChecked(!shown->isChecked());
        buttonTap();
    });
}

void FavouriteButtonView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<FavouriteButtonView>()};
    });
}

void FavouriteButtonView::buttonTap(const std::any&) {
    // With no block set, a tap changes nothing.
    if (buttonTapEventBlock) buttonTapEventBlock();
}

void FavouriteButtonView::setSelected(bool selected) { checkIconButton_->setChecked(selected); }

} // namespace veltro
