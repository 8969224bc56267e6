#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Search bars as a rounded field box in a row: the bar's own text field (a
// field like any other: typing, return for search) with its magnifier, and
// the cancel button after it while the bar shows one. A bar with an empty
// background image, or of the minimal style, draws no bar behind the field.
class QtSearchBarAdapter final : public QtViewAdapter {
public:
    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    std::vector<std::shared_ptr<View>> children(const std::shared_ptr<View>& view) const override;
    void syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
};

} // namespace platform
