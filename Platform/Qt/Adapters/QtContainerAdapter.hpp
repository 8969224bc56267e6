#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Plain views, stacks and cells: a box laid out top to bottom (stacks along
// their axis), children at their natural height. Only a screen's own view
// leaves room below its children; nothing else grows with the window.
class QtContainerAdapter final : public QtViewAdapter {
public:
    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    std::vector<std::shared_ptr<View>> children(const std::shared_ptr<View>& view) const override;
    void syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
};

} // namespace platform
