/*
 * Keeps a bar's progress as a number from 0 to 1, along with its two colours.
 */
#include "Platform/UI/ProgressView.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void ProgressView::setProgress(double progress, bool) {
    // Comparisons with NaN are false, so std::clamp would let it through.
    if (std::isnan(progress)) {
        progress = 0.0;
    }
    assign(progress_, std::clamp(progress, 0.0, 1.0));
}

void ProgressView::setProgressTintColor(std::optional<Color> color) { assign(progressTint_, color); }
void ProgressView::setTrackTintColor(std::optional<Color> color) { assign(trackTint_, color); }

} // namespace platform
