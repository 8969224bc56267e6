#pragma once

#include <optional>
#include <string>

namespace veltro {

// What the cart-details page ("CartDetails") is handed by its opener: what to
// show (the cart, the cart priced with one financing offer, or the order to
// confirm) and, for an offer, that offer's id.
// The modes are the page's own (CartDetailsViewController::DetailsType, as
// the page derives from this); they stand here so that an opener sets them
// through this interface without including the page.
class CartDetailsInputs {
public:
    // The modes carry no text form ("cart", "offer", "confirm"): every opener
    // sets one in code, and nothing reads a mode from text (no link, stored
    // value or server answer names one), so there is no text to match.
    enum class DetailsType { cart, offer, confirm };

    virtual ~CartDetailsInputs() = default;
    virtual void setDetailType(DetailsType type) = 0;
    virtual void setFinancingOfferID(std::optional<std::string> offerID) = 0;
};

} // namespace veltro
