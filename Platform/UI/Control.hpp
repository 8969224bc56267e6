#pragma once

#include "Platform/UI/ControlActions.hpp"
#include "Platform/UI/View.hpp"

#include <string>

namespace platform {

// A view that reports user actions as events: buttons, switches, pickers.
// An event reaches a handler the owner gives (a closure), not a target and a
// selector name: nothing here looks a method up by name at run time, so an
// action has no runtime name ("continueClicked", "segmentChanged:") to match.
class Control : public View {
public:
    explicit Control(Rect frame = {}) : View(frame) {}

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Why the control is off, for a person who cannot see it greyed ("Choose
    // a place first"): a control that is off with a reason stays among the
    // keyboard's stops, said unavailable with the reason. Empty: none given.
    const std::string& disabledReason() const { return disabledReason_; }
    void setDisabledReason(std::string reason);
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
    std::string disabledReason_;
    bool selected_ = false;
    bool highlighted_ = false;
    ControlActions actions_;
};

} // namespace platform
