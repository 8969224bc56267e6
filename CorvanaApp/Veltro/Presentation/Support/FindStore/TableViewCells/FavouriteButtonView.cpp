#include "CorvanaApp/Veltro/Presentation/Support/FindStore/TableViewCells/FavouriteButtonView.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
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
}

std::shared_ptr<FavouriteButtonView> FavouriteButtonView::make() {
    auto view = std::make_shared<FavouriteButtonView>();
    // The box's own tap flips it; the owner decides its state instead.
    std::weak_ptr<veltroui::RoundedCheckbox> box = view->checkIconButton_;
    std::weak_ptr<FavouriteButtonView> weak = view;
    view->checkIconButton_->addAction(platform::ControlEvent::touchUpInside, [box, weak] {
        if (auto shown = box.lock()) shown->setChecked(!shown->isChecked());
        if (auto owner = weak.lock()) owner->buttonTap();
    });
    // A tap beside the box (on its caption) is a tap on the box. The view
    // takes it, not the caption, so the keys and a screen reader meet one
    // control, the box named by its caption, where a caption that took taps
    // would be a second stop doing what the box does.
    view->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([box](platform::GestureRecognizer&) {
        if (auto shown = box.lock()) shown->sendActions(platform::ControlEvent::touchUpInside);
    }));
    view->setUserInteractionEnabled(true);
    return view;
}

void FavouriteButtonView::setTitleText(const std::string& text) {
    title_->setText(text);
    checkIconButton_->setAccessibilityLabel(text);
}

void FavouriteButtonView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{make()};
    });
}

void FavouriteButtonView::buttonTap(const std::any&) {
    if (buttonTapEventBlock) buttonTapEventBlock();
}

// The box here carries no title of its own (the caption beside it is the
// view's label), so there is no title colour to follow its state.
void FavouriteButtonView::setSelected(bool selected) { checkIconButton_->setChecked(selected); }

} // namespace veltro
