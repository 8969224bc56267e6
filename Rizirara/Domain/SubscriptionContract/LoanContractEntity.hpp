#pragma once

#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The loan contract created for a lease turned into an installment agreement.
class LoanContractEntity : public veltro::BaseEntity {
public:
    explicit LoanContractEntity(const veltro::Decoder& decoder);

    std::string loanNumber;
    double salesTax = 0;
};

} // namespace rizirara
