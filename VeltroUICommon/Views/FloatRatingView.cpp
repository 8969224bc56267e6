#include "VeltroUICommon/Views/FloatRatingView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace veltroui {

void FloatRatingView::setRating(double rating) {
    if (std::isnan(rating)) rating = 0.0;
    rating = std::round(std::clamp(rating, 0.0, static_cast<double>(maxRating_)) * 2.0) / 2.0;
    if (rating != rating_) {
        rating_ = rating;
        setNeedsDisplay();
    }
}

void FloatRatingView::setMaxRating(int stars) {
    maxRating_ = std::max(1, stars);
    setRating(rating_);
    setNeedsDisplay();
}

bool FloatRatingView::userRate(int stars) {
    if (!editable_ || !isEnabled() || stars < 1 || stars > maxRating_) return false;
    setRating(stars);
    sendActions(platform::ControlEvent::valueChanged);
    return true;
}

std::string FloatRatingView::spokenText() const {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f of %d stars", rating_, maxRating_);
    return accessibilityLabel().empty() ? text : accessibilityLabel() + ", " + text;
}

} // namespace veltroui
