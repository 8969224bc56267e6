#pragma once

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace veltro {

// What the cart-details page ("CartDetails") is handed by its opener: what to
// show (the cart, the cart priced with one financing offer, or the order to
// confirm) and, for an offer, that offer's id.
// The modes are the page's own (CartDetailsViewController::DetailsType, as
// the page derives from this); they stand here so that an opener sets them
// through this interface without including the page.
class CartDetailsInputs {
public:
    // The page's mode; its text form is "cart", "offer" or "confirm"
    // (RawValues below). Every opener sets one in code.
    enum class DetailsType { cart, offer, confirm };

    virtual ~CartDetailsInputs() = default;
    virtual void setDetailType(DetailsType type) = 0;
    virtual void setFinancingOfferID(std::optional<std::string> offerID) = 0;
};

// The modes' texts: rawValue(mode), and fromRawValue<DetailsType>(text) for the
// mode of exactly one of them (case-sensitive; none for any other text).
template <>
struct RawValues<CartDetailsInputs::DetailsType> {
    using DetailsType = CartDetailsInputs::DetailsType;
    static constexpr std::array<std::pair<DetailsType, std::string_view>, 3> table{{
        {DetailsType::cart, "cart"},
        {DetailsType::offer, "offer"},
        {DetailsType::confirm, "confirm"},
    }};
};

} // namespace veltro
