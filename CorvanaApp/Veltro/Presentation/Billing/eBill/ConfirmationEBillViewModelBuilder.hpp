#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace veltro {

class ConfirmationEBillPresenter;

// The two confirmation pages as list rows, each ending in an OK that returns
// to the root of the navigation stack.
class ConfirmationEBillViewModelBuilder {
public:
    // The enrolment page: success, how the bill now comes (when a target was saved), two notes, OK.
    std::vector<veltroui::ListRowSection> build(const std::shared_ptr<ConfirmationEBillPresenter>& presenter);
    // The cancellation page: the cancelled note, a divider, the message, OK.
    std::vector<veltroui::ListRowSection> buildCancelConfirmation(
        const std::shared_ptr<ConfirmationEBillPresenter>& presenter);
};

} // namespace veltro
