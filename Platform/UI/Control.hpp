#pragma once

#include "Platform/UI/ControlActions.hpp"
#include "Platform/UI/View.hpp"

namespace platform {

// A view that reports user actions as events: buttons, switches, pickers.
class Control : public View {
public:
    explicit Control(Rect frame = {}) : View(frame) {}

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    ControlActions::Token addAction(ControlEvent event, ControlActions::Handler handler) {
        return actions_.add(event, std::move(handler));
    }
    void removeAction(ControlActions::Token token) { actions_.remove(token); }
    void removeAllActions(ControlEvent event) { actions_.removeAll(event); }
    std::size_t actionCount(ControlEvent event) const { return actions_.count(event); }
    // Runs the actions of the event (as a tap or a change would).
    void sendActions(ControlEvent event) { actions_.send(event); }

private:
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    ControlActions actions_;
};

} // namespace platform
