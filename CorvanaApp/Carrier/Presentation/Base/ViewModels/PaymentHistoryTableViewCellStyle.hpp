#pragma once

namespace veltro {

// The looks of a payment-history row; an automatic payment gets the light
// look with the automatic-payment mark.
enum class PaymentHistoryTableViewCellStyle { DefaultStyle, LightStyle, LightStyleWithAutopay, ThinStyle };

} // namespace veltro
