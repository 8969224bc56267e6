#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace platform {
class Button;
class Label;
} // namespace platform

namespace veltro {

// A page header: a title with a button at its trailing side. Interface file
// "LabelButtonView" (registered by registerNib()).
class LabelButtonView : public platform::StackView {
public:
    static constexpr const char* kNibName = "LabelButtonView";
    static void registerNib();

    LabelButtonView();

    std::shared_ptr<platform::Label> title() const { return title_; }
    std::shared_ptr<platform::Button> button() const { return button_; }

private:
    std::shared_ptr<platform::Label> title_;
    std::shared_ptr<platform::Button> button_;
};

} // namespace veltro
