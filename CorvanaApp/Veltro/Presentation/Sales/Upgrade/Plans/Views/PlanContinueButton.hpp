#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltroui {
class CorvanaButton;
}

namespace veltro {

class AppBaseViewController;

// Continue of the plan screens: the screen's bottom bar laid down anew with
// a primary-look button row at its position 2; a tap runs `tapped`. Nothing
// when the screen has no bottom stack or the row does not load.
class PlanContinueButton {
public:
    static std::shared_ptr<veltroui::CorvanaButton> add(AppBaseViewController& screen,
                                                        const std::optional<std::string>& title, bool enabled,
                                                        std::function<void()> tapped);
};

} // namespace veltro
