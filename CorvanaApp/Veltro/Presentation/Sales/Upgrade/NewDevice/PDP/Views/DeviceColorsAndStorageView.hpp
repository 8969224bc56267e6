#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace platform {
class Label;
}

namespace veltro {

// The holder of a chooser on the product pages (nib
// "DeviceColorsAndStorageView"): a caption over a stack into which the page
// puts the colour chooser or the rows of storage choosers.
class DeviceColorsAndStorageView : public platform::StackView {
public:
    static constexpr const char* kNibName = "DeviceColorsAndStorageView";

    DeviceColorsAndStorageView();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    std::shared_ptr<platform::Label> label() const { return label_; }
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }

private:
    std::shared_ptr<platform::Label> label_;
    std::shared_ptr<platform::StackView> stackView_;
};

} // namespace veltro
