#pragma once

namespace veltro {

// What the suggestion list tells its screen's presenter.
class EditBillingAddressConfirmationTableViewManagerDelegate {
public:
    virtual ~EditBillingAddressConfirmationTableViewManagerDelegate() = default;
    virtual void dismissView() = 0;
    // The chosen suggestion's position in the list.
    virtual void selectAddress(int index) = 0;
};

} // namespace veltro
