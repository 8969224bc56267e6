#pragma once

#include <memory>

namespace veltro {

class CheckingAccountPresenter;

// The checking account panel's rows: account number, routing number, Cancel and Continue.
class CheckingAccountViewModelBuilder {
public:
    void build(const std::shared_ptr<CheckingAccountPresenter>& presenter);
};

} // namespace veltro
