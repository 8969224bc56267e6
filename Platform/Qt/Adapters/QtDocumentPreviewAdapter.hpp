#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// A document preview as the PDF's pages, one under the other, fitted to the
// width at a bounded resolution; a file that does not load shows as an empty
// page area. The file is read on a later turn; a document beyond the
// preview's bounds is refused through its view and nothing of it is drawn.
// Only the pages in sight are drawn, one per event-loop turn.
class QtDocumentPreviewAdapter final : public QtViewAdapter {
public:
    // One page image holds at most this many pixels; a page that would take
    // more at the preview's width is shown smaller.
    static constexpr double kMaximumPagePixels = 4'000'000;

    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    bool reusable() const override { return false; }
};

} // namespace platform
