#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <functional>

namespace veltro {

// A one-time screen at start-up; it runs completionBlock when the user goes on.
class LocationPreferenceViewController : public AppBaseViewController {
public:
    const std::function<void()>& completionBlock() const { return completionBlock_; }
    void setCompletionBlock(std::function<void()> block) { completionBlock_ = std::move(block); }

private:
    std::function<void()> completionBlock_;
};

} // namespace veltro
