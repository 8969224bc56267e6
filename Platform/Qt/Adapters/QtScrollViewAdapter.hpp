#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Scroll views: their subviews in a column inside a scroll box (QtScrollBox)
// that scrolls down (with a height of its own: a fixed height or frame) and
// sideways (content wider than the box), by pages when the view is paged.
// A person's scrolling goes to the view through the drivers; the view's
// offset is shown.
class QtScrollViewAdapter final : public QtViewAdapter {
public:
    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    std::vector<std::shared_ptr<View>> children(const std::shared_ptr<View>& view) const override;
    void syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    bool reusable() const override { return false; }

    // A scroll view without a height of its own (or with the whole screen's)
    // that is a screen's own view's subview (its scrolling content) fills the
    // room the screen leaves it and scrolls itself, so the screen needs no
    // scrolling of its own.
    static bool fillsScreen(const View& view);
};

} // namespace platform
