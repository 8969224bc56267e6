#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TwoChoicePresenter.hpp"

namespace veltro {

// The payment method or the payment amount, answered under "payment_method_or_amount".
class PaymentMethodOrAmountPresenter : public TwoChoicePresenter {
public:
    PaymentMethodOrAmountPresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId);
};

} // namespace veltro
