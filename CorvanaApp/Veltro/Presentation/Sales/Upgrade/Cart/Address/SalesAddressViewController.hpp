#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddressInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/SalesFormViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class AddressEntity;
}

namespace veltro {

class SalesAddressPresenter;

// The checkout's address form (storyboard "SalesAddress"): two address
// lines, city, state and ZIP code in a scrolled stack, Save in the bottom
// bar. The opener sets `addressToChange`, makes itself the presenter's
// delegate (`setAddressDelegate`) and pushes it; with `showAddressUpdateLegalText` the form shows
// the content's address-change note.
class SalesAddressViewController : public SalesFormViewController, public SalesAddressInputs {
public:
    static constexpr const char* kStoryboard = "SalesAddress";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<SalesAddressViewController> makeScene();

    std::shared_ptr<SalesAddressPresenter> presenter() const;

    const std::shared_ptr<rizirara::AddressEntity>& addressToChange() const { return addressToChange_; }
    void setAddressToChange(std::shared_ptr<rizirara::AddressEntity> address) override { addressToChange_ = std::move(address); }
    // Handed to the presenter (held weakly there).
    void setAddressDelegate(const std::shared_ptr<SalesAddressDelegate>& delegate) override;
    bool showAddressUpdateLegalText() const { return showAddressUpdateLegalText_; }
    void setShowAddressUpdateLegalText(bool show) { showAddressUpdateLegalText_ = show; }

    std::optional<std::string> navigationTitle() override;
    void viewDidLoad() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<rizirara::AddressEntity> addressToChange_;
    bool showAddressUpdateLegalText_ = false;
};

} // namespace veltro
