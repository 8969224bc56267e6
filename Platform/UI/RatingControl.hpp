#pragma once

#include "Platform/UI/Control.hpp"

namespace platform {

// A row of stars that shows a rating out of a maximum (halves show as half
// stars); an editable one takes a person's choice of a star. Renderers draw
// every control of this kind as stars.
class RatingControl : public Control {
public:
    using Control::Control;

    virtual double rating() const = 0;
    virtual int maxRating() const = 0;
    virtual bool editable() const = 0;
    // A person's choice of a star (1-based); false when refused.
    virtual bool userRate(int stars) = 0;
};

} // namespace platform
