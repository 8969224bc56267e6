#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Ratings as a row of stars: full, half and empty; a click on a star of an
// editable rating rates it through the drivers.
class QtRatingAdapter final : public QtViewAdapter {
public:
    // A star's side and the gap between two stars.
    static constexpr int kStar = 20;
    static constexpr int kGap = 4;

    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
};

} // namespace platform
