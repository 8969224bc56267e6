#pragma once

#include "Platform/UI/Button.hpp"
#include "VeltroUICommon/Items/ButtonStyle.hpp"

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

private:
    void restyle();
    bool filled_ = true;
    bool bordered_ = false;
};

} // namespace veltroui
