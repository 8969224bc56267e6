#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/TableViewCells/SelectPaymentTableViewCell.hpp"

namespace veltro {

SelectPaymentTableViewCell::SelectPaymentTableViewCell() = default;

} // namespace veltro
