#pragma once

#include "Platform/UI/StackView.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Button;
class Label;
} // namespace platform
namespace veltroui {
class RoundedCheckbox;
}

namespace veltro {

// A caption beside a round check box (nib "FavouriteButtonView"). It keeps no
// state of its own: the owner ticks the box (setSelected) and decides what a
// tap on it, or on its caption, does (buttonTapEventBlock).
class FavouriteButtonView : public platform::StackView {
public:
    static constexpr const char* kNibName = "FavouriteButtonView";

    // Through make(), which also connects the box's tap; the nib uses it.
    FavouriteButtonView();
    static std::shared_ptr<FavouriteButtonView> make();
    // Registers the nib under kNibName; safe to call again.
    static void registerNib();

    // The outlets are read-only: the constructor makes and lays them out as the
    // nib would, and a view set in one's place would not be in the row.
    std::shared_ptr<platform::Label> title() const { return title_; }
    std::shared_ptr<veltroui::RoundedCheckbox> checkIconButton() const { return checkIconButton_; }
    std::shared_ptr<platform::Button> selectOptionButton() const { return selectOptionButton_; }

    std::function<void()> buttonTapEventBlock;

    // The caption, which also names the box for a screen reader.
    void setTitleText(const std::string& text);

    // Runs buttonTapEventBlock when set.
    void buttonTap(const std::any& sender = {});
    // Ticks or clears the box.
    void setSelected(bool selected);

private:
    std::shared_ptr<platform::Label> title_;
    std::shared_ptr<veltroui::RoundedCheckbox> checkIconButton_;
    std::shared_ptr<platform::Button> selectOptionButton_;
};

} // namespace veltro
