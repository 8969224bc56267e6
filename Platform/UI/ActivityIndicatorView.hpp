/*
 * Declares a spinner view with a fixed content height, whose hidden state follows its animation.
 */
#pragma once

#include "Platform/UI/View.hpp"

namespace platform {

// A spinner.
class ActivityIndicatorView : public View {
public:
    explicit ActivityIndicatorView(Rect frame = {});

    bool isAnimating() const { return animating_; }
    void startAnimating();
    void stopAnimating();
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

protected:
    double contentHeight(double) const override { return 20.0; }

private:
    void apply();
    bool animating_ = false;
    // Together with animating_ being false, this default leaves a new indicator hidden until
    // startAnimating() is called.
    bool hidesWhenStopped_ = true;
};

} // namespace platform
