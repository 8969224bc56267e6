#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Table rows: their content in a column, and at the right their accessory:
// the cell's accessory view, else the mark of its accessory type (a
// disclosure chevron, a checkmark, a detail button). A selected row is shaded.
class QtTableCellAdapter final : public QtViewAdapter {
public:
    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    std::vector<std::shared_ptr<View>> children(const std::shared_ptr<View>& view) const override;
    void syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
};

} // namespace platform
