#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class Button;
}

namespace veltro {

// The bar above a list of lines with check boxes: how many lines are chosen,
// and the button that chooses or clears them all. The button is tinted blue.
// Its title is not drawn smaller to fit: the desktop's buttons have no such
// shrinking, and a worded title too long for its room wraps onto a second
// line instead, so a long select-all title ("Seleccionar todo") stays whole.
class ButtonBarView : public platform::StackView {
public:
    static constexpr const char* kNibName = "ButtonBarView";

    ButtonBarView();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    std::shared_ptr<ornamentable::StyledLabel> title() const { return title_; }
    std::shared_ptr<platform::Button> button() const { return button_; }

private:
    std::shared_ptr<ornamentable::StyledLabel> title_;
    std::shared_ptr<platform::Button> button_;
};

} // namespace veltro
