#pragma once

#include <optional>
#include <string>

namespace veltro {

// What the review cart is handed when the coordinator shows it after adding
// a package: that a package was just added, and its id (none when the
// answer named no package).
class CartSummaryInputs {
public:
    virtual ~CartSummaryInputs() = default;
    virtual void setAddedPackageToCart(bool added) = 0;
    virtual void setPackageID(std::optional<std::string> packageID) = 0;
};

} // namespace veltro
