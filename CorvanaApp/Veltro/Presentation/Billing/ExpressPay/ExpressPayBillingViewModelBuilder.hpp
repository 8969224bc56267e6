#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace veltro {

class ExpressPayBillingPresenter;

// The rows of the express payment entry: spacers around the brand's mark,
// the one-time payment text and the pay button, or the notice for an account
// the app does not support (then no button).
class ExpressPayBillingViewModelBuilder {
public:
    explicit ExpressPayBillingViewModelBuilder(std::shared_ptr<ExpressPayBillingPresenter> presenter)
        : presenter_(std::move(presenter)) {}

    std::vector<veltroui::ListRowSection> setUpBuilder();

private:
    void createCells();
    bool isSupportedDeviceUser() const;

    std::shared_ptr<ExpressPayBillingPresenter> presenter_;
    std::vector<veltroui::ListRowSection> accountSection_;
};

} // namespace veltro
