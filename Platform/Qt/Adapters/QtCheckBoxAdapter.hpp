#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Check boxes, round or square as their corners say: an empty ring or box,
// or filled in the tint with a white check; a click is a tap on the control.
class QtCheckBoxAdapter final : public QtViewAdapter {
public:
    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
};

} // namespace platform
