#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Switches as a rounded track with a round knob: on, the track filled in the
// on tint with the knob at the right; off, a grey outlined track with the
// knob at the left; faded while disabled. A click (or the space key) flips
// the switch as a person's tap does.
class QtSwitchAdapter final : public QtViewAdapter {
public:
    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
};

} // namespace platform
