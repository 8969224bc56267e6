#pragma once

#include "Platform/UI/View.hpp"

#include <functional>

namespace veltro {

// The root of a call-to-action view: a tap on it runs its action.
class ActionHolderView : public platform::View {
public:
    using platform::View::View;

    const std::function<void()>& action() const { return action_; }
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    // The tap's target; without an action nothing happens.
    virtual void tapAction();

private:
    std::function<void()> action_;
};

} // namespace veltro
