/*
 * Lays out a caption above an empty vertical stack that callers fill through stackView(). The
 * registered factory makes a new view on each call, so two loads share no subviews.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DeviceColorsAndStorageView.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"

namespace veltro {

DeviceColorsAndStorageView::DeviceColorsAndStorageView()
    : label_(std::make_shared<platform::Label>()), stackView_(std::make_shared<platform::StackView>()) {
    setAxis(Axis::vertical);
    setSpacing(8);
    setLayoutMargins({8, 16, 8, 16});
    label_->setNumberOfLines(0);
    stackView_->setAxis(Axis::vertical);
    // Leading alignment lets added choosers keep their own width instead of being stretched.
    stackView_->setAlignment(Alignment::leading);
    addArrangedSubview(label_);
    addArrangedSubview(stackView_);
}

void DeviceColorsAndStorageView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<DeviceColorsAndStorageView>()};
    });
}

} // namespace veltro
