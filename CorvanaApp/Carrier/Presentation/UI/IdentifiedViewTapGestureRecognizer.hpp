#pragma once

#include <any>

#include "Platform/UI/GestureRecognizer.hpp"

namespace veltro {

// A tap recognizer that carries an identifier of its view (any value: a
// section, a text), so one action serves several tappable views. A reader
// that expects another type finds none and ignores the tap.
class IdentifiedViewTapGestureRecognizer : public platform::TapGestureRecognizer {
public:
    IdentifiedViewTapGestureRecognizer(Action action, std::any viewID)
        : platform::TapGestureRecognizer(std::move(action)), viewID_(std::move(viewID)) {}

    const std::any& viewID() const { return viewID_; }
    // The identifier as T, or nullptr when it is of another type.
    template <typename T>
    const T* viewIDAs() const {
        return std::any_cast<T>(&viewID_);
    }

private:
    const std::any viewID_;
};

} // namespace veltro
