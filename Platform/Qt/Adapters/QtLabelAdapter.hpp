#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/UI/Label.hpp"

#include <cstddef>
#include <optional>

namespace platform {

// Labels: plain or styled text. A click on a link of the styled text goes to the
// label's link handler; a click elsewhere is a tap on the label. The height of a
// word-wrapped label for a width is worked out once and kept until its text changes.
class QtLabelAdapter final : public QtViewAdapter {
public:
    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    // How often a label's height for a width was worked out rather than taken from what was kept.
    static std::size_t measurements();
    // How often a label was asked for its height for a width.
    static std::size_t heightRequests();
    // The lines the label's text takes at that width as its widget draws it,
    // and their height (the renderer gives the labels this while it draws
    // them); nullopt for a one-line label, no width or no text.
    static std::optional<Label::Drawn> drawnText(const Label& label, double width);
    // Lets go of the widget that measures lines (before the application goes).
    static void releaseLineProbe();
};

} // namespace platform
