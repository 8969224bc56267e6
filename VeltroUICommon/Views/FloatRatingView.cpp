/*
 * Keeps a star rating that is finite, inside 0..maxRating_ and on a half step. Every change of the
 * value goes through setRating(), whether from code, a user's choice or a new maximum.
 */
#include "VeltroUICommon/Views/FloatRatingView.hpp"

#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace veltroui {

void FloatRatingView::setRating(double rating) {
    // NaN would pass through the clamp and compare unequal to any stored rating.
    if (std::isnan(rating)) rating = 0.0;
    // With a maximum of 5, 4.3 doubles to 8.6, rounds to 9 and gives 4.5.
    rating = std::round(std::clamp(rating, 0.0, static_cast<double>(maxRating_)) * 2.0) / 2.0;
    if (rating != rating_) {
        rating_ = rating;
        setNeedsDisplay();
    }
}

void FloatRatingView::setMaxRating(int stars) {
    maxRating_ = std::max(1, stars);
    setRating(rating_);
    // The redraw is needed even when the rating stays, since the number of stars may differ.
    setNeedsDisplay();
}

bool FloatRatingView::userRate(int stars) {
    if (!editable_ || !isEnabled() || stars < 1 || stars > maxRating_) return false;
    setRating(stars);
    sendActions(platform::ControlEvent::valueChanged);
    return true;
}

// "4.5 of 5 stars", in the device's language.
std::string FloatRatingView::spokenText() const {
    char rating[16];
    std::snprintf(rating, sizeof rating, "%.1f", rating_);
    std::string text = veltro::getLocalizedString("Accessibility.RatingStars.Lbl", "LocalizableAccessibility");
    // Each pass fills the first placeholder left, so the rating must precede the maximum.
    for (const std::string& value : {std::string(rating), std::to_string(maxRating_)}) {
        const auto at = text.find("%@");
        if (at == std::string::npos) break;
        text.replace(at, 2, value);
    }
    return accessibilityLabel().empty() ? text : accessibilityLabel() + ", " + text;
}

} // namespace veltroui
