#pragma once

#include "Platform/UI/Control.hpp"

namespace veltroui {

// Stars from 0 to a maximum, in halves; editable ratings send valueChanged.
class FloatRatingView : public platform::Control {
public:
    double rating() const { return rating_; }
    // Clamped to 0..maxRating and rounded to halves; NaN reads as 0.
    void setRating(double rating);
    int maxRating() const { return maxRating_; }
    void setMaxRating(int stars);
    bool editable() const { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    // A user's choice of a star (1-based); refused when not editable.
    bool userRate(int stars);
    std::string spokenText() const override;

protected:
    double contentHeight(double) const override { return 20.0; }

private:
    double rating_ = 0.0;
    int maxRating_ = 5;
    bool editable_ = false;
};

} // namespace veltroui
