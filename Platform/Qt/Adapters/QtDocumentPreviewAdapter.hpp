#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// A document preview as the PDF's pages, one under the other, fitted to the
// width at a bounded resolution; a file that does not load shows as an empty
// page area. The file is read on a later turn, and read and drawn by a
// QtDocumentPagesWorker within its budget; a document beyond the preview's
// bounds or the worker's budget is refused through its view and nothing
// more of it is drawn. Only the pages in sight are drawn, one at a time.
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
