#include "Rizirara/Domain/Payment/Entities/PaymentViewModel.hpp"

namespace rizirara {

PaymentViewModel::PaymentViewModel(const std::shared_ptr<PaymentEntity>&) {}

} // namespace rizirara
