#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Pickers as one list per wheel, side by side, a few rows high, the selected
// row highlighted and kept in sight; a click on a row picks it through the drivers.
class QtPickerViewAdapter final : public QtViewAdapter {
public:
    static constexpr int kRowsShown = 5;

    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
};

} // namespace platform
