#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace platform {
class Button;
class Label;
}

namespace veltro {

// A header row of the Dashboard page: a title with a button at its end, from
// the nib "LabelButtonView". It has no behaviour of its own: its user fills
// the title, titles the button, gives it its action and shows or hides it.
class LabelButtonView : public platform::StackView {
public:
    static constexpr const char* kNibName = "LabelButtonView";

    LabelButtonView();
    // Registers the nib (again: replaces it).
    static void registerNib();

    // Read only: the nib connects the outlets once, and one set later would
    // be in no view of the row.
    std::shared_ptr<platform::Label> title() const { return title_.lock(); }
    std::shared_ptr<platform::Button> button() const { return button_.lock(); }

private:
    std::weak_ptr<platform::Label> title_;
    std::weak_ptr<platform::Button> button_;
};

} // namespace veltro
