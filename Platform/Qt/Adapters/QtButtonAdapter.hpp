#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Buttons: title, font, image and colours; a click is a tap. A button that
// is off with a reason (Control::disabledReason) stays enabled for the
// keyboard, drawn faded, takes no press, and is said unavailable with the
// reason as its description.
class QtButtonAdapter final : public QtViewAdapter {
public:
    // The widget's property that marks such a button, and whether `button` is one.
    static constexpr const char* kOffButReached = "veltroOffButReached";
    static bool offButReached(const QWidget* button);

    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
};

} // namespace platform
