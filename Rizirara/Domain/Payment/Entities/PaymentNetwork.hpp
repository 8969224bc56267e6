#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// A card network a wallet payment reports, by its exact text ("QUICPay" is
// the one that is not all capitals).
enum class PaymentNetwork {
    AMEX,
    CARTESBANCAIRES,
    CHINAUNIONPAY,
    DISCOVER,
    EFTPOS,
    ELECTRON,
    IDCREDIT,
    INTERAC,
    JCB,
    MAESTRO,
    MASTERCARD,
    PRIVATELABEL,
    QUICPay,
    SUICA,
    VISA,
    VPAY,
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::PaymentNetwork> {
    using E = rizirara::PaymentNetwork;
    static constexpr std::array<std::pair<E, std::string_view>, 16> table{{
        {E::AMEX, "AMEX"},
        {E::CARTESBANCAIRES, "CARTESBANCAIRES"},
        {E::CHINAUNIONPAY, "CHINAUNIONPAY"},
        {E::DISCOVER, "DISCOVER"},
        {E::EFTPOS, "EFTPOS"},
        {E::ELECTRON, "ELECTRON"},
        {E::IDCREDIT, "IDCREDIT"},
        {E::INTERAC, "INTERAC"},
        {E::JCB, "JCB"},
        {E::MAESTRO, "MAESTRO"},
        {E::MASTERCARD, "MASTERCARD"},
        {E::PRIVATELABEL, "PRIVATELABEL"},
        {E::QUICPay, "QUICPay"},
        {E::SUICA, "SUICA"},
        {E::VISA, "VISA"},
        {E::VPAY, "VPAY"},
    }};
};
} // namespace veltro

namespace rizirara {
// The network a wallet names, whatever the case of its letters ("Visa",
// "MasterCard", "QuicPay"); none for a name of no known network. Matched
// without regard to case rather than upper-cased and matched exactly: the one
// network whose text is not all capitals ("QUICPay") would never match then,
// and a card of that network could not pay.
inline std::optional<PaymentNetwork> paymentNetworkNamed(std::string_view name) {
    for (const auto& [network, raw] : veltro::RawValues<PaymentNetwork>::table) {
        if (raw.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < raw.size() && same; ++i) {
            const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
            same = upper(raw[i]) == upper(name[i]);
        }
        if (same) return network;
    }
    return std::nullopt;
}
} // namespace rizirara
