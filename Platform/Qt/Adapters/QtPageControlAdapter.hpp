#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Page dots, centred, the current one in its own colour; a click on a dot
// changes the page through the drivers.
class QtPageControlAdapter final : public QtViewAdapter {
public:
    // A dot's diameter and the distance between two dots' centres.
    static constexpr int kDot = 8;
    static constexpr int kPitch = 16;

    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
};

} // namespace platform
