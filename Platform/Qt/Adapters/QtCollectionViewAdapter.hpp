#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Collection views: every item's cell at the frame the flow layout gives it,
// on a canvas the size of the content inside a scroll box (QtScrollBox): a
// horizontal flow scrolls sideways (by pages for a paged carousel), a
// collection with a height of its own scrolls down, and a list that scrolls
// down keeps its cells within its width. The room the window gives the
// collection is its visible size.
class QtCollectionViewAdapter final : public QtViewAdapter {
public:
    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    std::vector<std::shared_ptr<View>> children(const std::shared_ptr<View>& view) const override;
    void syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    bool reusable() const override { return false; }
};

} // namespace platform
