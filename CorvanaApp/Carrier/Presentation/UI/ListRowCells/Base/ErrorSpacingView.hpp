#pragma once

#include "Platform/UI/View.hpp"

namespace veltro {

// The gap under a row's field while no error text shows: active, it keeps
// `constant` points free; inactive (an error text shows in its place) it takes none.
class ErrorSpacingView : public platform::View {
public:
    explicit ErrorSpacingView(double constant);

    bool isActive() const { return !isHidden(); }
    void setActive(bool active) { setHidden(!active); }
    double constant() const { return constant_; }
    void setConstant(double constant);

private:
    double constant_;
};

} // namespace veltro
