#pragma once

#include "Platform/UI/Button.hpp"
#include "VeltroUICommon/Items/ButtonStyle.hpp"

#include <optional>
#include <string>

namespace veltroui {

// The application's button. Two switches set its look: `filled` on and
// `bordered` off is the primary look; both off is a text button.
class CorvanaButton : public platform::Button {
public:
    CorvanaButton();

    bool filled() const { return filled_; }
    bool bordered() const { return bordered_; }
    void setLook(bool filled, bool bordered);
    void apply(ButtonStyle style);
    bool isPrimaryLook() const { return filled_ && !bordered_; }
    // Colours (hexadecimal texts) for the active (enabled) and the inactive
    // look; an absent one leaves the look's own colour. A colour given for a
    // border shows a border.
    void setColorStyle(const std::optional<std::string>& activeBorderColor,
                       const std::optional<std::string>& activeBackgroundColor,
                       const std::optional<std::string>& activeTitleColor,
                       const std::optional<std::string>& inactiveBorderColor,
                       const std::optional<std::string>& inactiveBackgroundColor,
                       const std::optional<std::string>& inactiveTitleColor);

private:
    struct Colours {
        std::optional<std::string> border;
        std::optional<std::string> background;
        std::optional<std::string> title;
    };
    void restyle();
    bool filled_ = true;
    bool bordered_ = false;
    Colours active_;
    Colours inactive_;
};

} // namespace veltroui
