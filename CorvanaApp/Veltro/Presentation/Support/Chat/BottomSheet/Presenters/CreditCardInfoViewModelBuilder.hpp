#pragma once

#include <memory>

namespace veltro {

class CreditCardInfoPresenter;

// The card panel's rows: the four fields with their dividers, Cancel and Continue.
class CreditCardInfoViewModelBuilder {
public:
    void build(const std::shared_ptr<CreditCardInfoPresenter>& presenter);
};

} // namespace veltro
