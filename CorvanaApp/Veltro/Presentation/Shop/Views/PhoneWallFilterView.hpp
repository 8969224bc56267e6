#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace platform {
class Button;
class ImageView;
}

namespace veltro {

// The bar above the phone wall (nib "PhoneWallFilterView"): a filter button
// and a sort button, each with a down arrow beside it. It only styles its
// controls; the wall's builder gives the buttons their actions and titles.
// A stack view, not a plain view: the desktop has no nib and
// no constraints to place the two choices, so the bar lays its row out as a
// horizontal stack itself. It is still a view, and nothing reads it as a stack.
class PhoneWallFilterView : public platform::StackView {
public:
    static constexpr const char* kNibName = "PhoneWallFilterView";

    PhoneWallFilterView();
    // Registers the nib (again: replaces it).
    static void registerNib();

    // Tints both buttons and both arrows in the application's blue.
    void awakeFromNib() override;

    std::shared_ptr<platform::Button> filterButton() const { return filterButton_; }
    std::shared_ptr<platform::Button> sortButton() const { return sortButton_; }
    // The arrows are readable (never settable) so that their tests see the
    // tint the nib load gives them.
    std::shared_ptr<platform::ImageView> filterDownArrow() const { return filterDownArrow_; }
    std::shared_ptr<platform::ImageView> sortDownArrow() const { return sortDownArrow_; }

private:
    std::shared_ptr<platform::Button> filterButton_;
    std::shared_ptr<platform::Button> sortButton_;
    std::shared_ptr<platform::ImageView> filterDownArrow_;
    std::shared_ptr<platform::ImageView> sortDownArrow_;
};

} // namespace veltro
