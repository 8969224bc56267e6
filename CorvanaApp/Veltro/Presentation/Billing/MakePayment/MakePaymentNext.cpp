#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentPresenter.hpp"

namespace veltro {

// Review and submission of the payment start here.
void MakePaymentPresenter::nextClicked() {}

} // namespace veltro
