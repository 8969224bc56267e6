#pragma once

#include "Platform/UI/View.hpp"

#include <memory>

namespace platform {
class Button;
class Label;
} // namespace platform

namespace veltro {

// A title with a button at its side.
class LabelButtonView : public platform::View {
public:
    static constexpr const char* kNibName = "LabelButtonView";

    LabelButtonView();

    std::shared_ptr<platform::Label> title() const { return title_; }
    std::shared_ptr<platform::Button> button() const { return button_; }

protected:
    std::shared_ptr<platform::Label> title_;
    std::shared_ptr<platform::Button> button_;
};

} // namespace veltro
