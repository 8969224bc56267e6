#pragma once

#include "Platform/UI/RatingControl.hpp"

namespace veltroui {

// Stars from 0 to a maximum, in halves; editable ratings send valueChanged.
class FloatRatingView : public platform::RatingControl {
public:
    double rating() const override { return rating_; }
    // Clamped to 0..maxRating and rounded to halves; NaN reads as 0.
    void setRating(double rating);
    int maxRating() const override { return maxRating_; }
    void setMaxRating(int stars);
    bool editable() const override { return editable_; }
    void setEditable(bool editable) { editable_ = editable; }
    // A user's choice of a star (1-based); refused when not editable.
    bool userRate(int stars) override;
    std::string spokenText() const override;

protected:
    double contentHeight(double) const override { return 20.0; }

private:
    double rating_ = 0.0;
    int maxRating_ = 5;
    bool editable_ = false;
};

} // namespace veltroui
