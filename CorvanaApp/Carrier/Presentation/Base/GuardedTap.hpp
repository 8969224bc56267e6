#pragma once

#include "VeltroUICommon/Base/TapGuard.hpp"

#include <functional>
#include <memory>
#include <string>

namespace veltro {

// A tap that submits or navigates, run under its owner's tap guard: refused
// while the same action is under way, its control disabled meanwhile. The
// work gets `done`, which ends the action once (later calls do nothing) and
// reaches the owner weakly, so a screen that goes away meanwhile is not kept.
class GuardedTap {
public:
    using Done = std::function<void()>;
    using Work = std::function<void(Done done)>;
    using SetEnabled = std::function<void(bool)>;

    // Disables a control or bar button while it is there, and gives it back
    // the state it had when the tap began: one that was off (an action that
    // came while its button was off) stays off.
    template <typename Control>
    static SetEnabled enabling(const std::shared_ptr<Control>& control) {
        if (!control) return {};
        std::weak_ptr<Control> weak = control;
        auto before = std::make_shared<bool>(true);
        return [weak, before](bool enabled) {
            auto shown = weak.lock();
            if (!shown) return;
            if (!enabled) *before = shown->isEnabled();
            shown->setEnabled(enabled && *before);
        };
    }

    // `Owner` offers `veltroui::TapGuard& tapGuard()`.
    template <typename Owner>
    static bool run(const std::shared_ptr<Owner>& owner, const std::string& action, const Work& work,
                    SetEnabled setEnabled = {}) {
        if (!owner || !owner->tapGuard().begin(action)) return false;
        if (setEnabled) setEnabled(false);
        auto finished = std::make_shared<bool>(false);
        std::weak_ptr<Owner> weak = owner;
        Done done = [weak, action, setEnabled, finished] {
            if (*finished) return;
            *finished = true;
            if (auto self = weak.lock()) self->tapGuard().end(action);
            if (setEnabled) setEnabled(true);
        };
        if (work) {
            work(done);
        } else {
            done();
        }
        return true;
    }
};

} // namespace veltro
