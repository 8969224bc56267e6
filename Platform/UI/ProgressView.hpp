/*
 * Holds how far a bar has filled and its two optional colours, read inline and changed through
 * setters.
 */
#pragma once

#include "Platform/UI/View.hpp"

namespace platform {

// A progress bar.
class ProgressView : public View {
public:
    explicit ProgressView(Rect frame = {}) : View(frame) {}

    double progress() const { return progress_; }
    // Clamped to 0..1; NaN reads as 0.
    void setProgress(double progress, bool animated = false);
    std::optional<Color> progressTintColor() const { return progressTint_; }
    void setProgressTintColor(std::optional<Color> color);
    std::optional<Color> trackTintColor() const { return trackTint_; }
    void setTrackTintColor(std::optional<Color> color);

protected:
    // A fixed height, whatever argument is passed in.
    double contentHeight(double) const override { return 4.0; }

private:
    double progress_ = 0.0;
    // Both colours are empty until set, and passing an empty value clears one again, so callers
    // must handle no colour.
    std::optional<Color> progressTint_;
    std::optional<Color> trackTint_;
};

} // namespace platform
