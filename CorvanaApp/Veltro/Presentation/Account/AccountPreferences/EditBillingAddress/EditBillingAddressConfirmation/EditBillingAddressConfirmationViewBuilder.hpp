#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace rizirara {
class BillingAddressEntity;
}

namespace veltro {

class EditBillingAddressConfirmationPresenter;

// The suggestion list's one section: the heading, a divider, each suggestion
// (its position as id) with a divider after it, and Cancel beside Save, or
// Continue while the lines are still to be chosen.
class EditBillingAddressConfirmationViewBuilder {
public:
    std::vector<veltroui::ListRowSection> build(
        const std::shared_ptr<EditBillingAddressConfirmationPresenter>& presenter,
        const std::vector<std::shared_ptr<rizirara::BillingAddressEntity>>* addressSuggestionList);
};

} // namespace veltro
