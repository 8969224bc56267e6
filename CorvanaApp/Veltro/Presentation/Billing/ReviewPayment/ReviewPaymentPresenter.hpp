#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>

namespace veltro {

class ReviewPaymentViewController;

// The review card's presenter: the card fills itself from its model, so this
// only reaches the card.
class ReviewPaymentPresenter : public AppBasePresenter {
public:
    std::shared_ptr<ReviewPaymentViewController> reviewPaymentViewController() const;
};

} // namespace veltro
