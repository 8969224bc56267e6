#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// The activity indicator as a ring of spokes that turns while the view
// animates and the widget is in sight, one step per tick of a timer on the
// main run loop (the virtual clock in tests).
class QtActivityIndicatorAdapter final : public QtViewAdapter {
public:
    // Seconds between two steps of the turn; a turn has kSteps steps.
    static constexpr double kStepSeconds = 1.0 / 12.0;
    static constexpr int kSteps = 12;

    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    // The step a spinner widget shows now (0 .. kSteps-1); -1 for another widget.
    static int stepShown(const QWidget* widget);
};

} // namespace platform
