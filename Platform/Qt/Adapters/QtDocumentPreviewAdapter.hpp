#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// A document preview as the PDF's pages, one under the other, fitted to the
// width; a file that does not load shows as an empty page area.
class QtDocumentPreviewAdapter final : public QtViewAdapter {
public:
    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    bool reusable() const override { return false; }
};

} // namespace platform
