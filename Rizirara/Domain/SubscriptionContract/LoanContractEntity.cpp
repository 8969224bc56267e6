/*
 * Decodes the new loan's number and sales tax, both read as required values without a fallback.
 */
#include "Rizirara/Domain/SubscriptionContract/LoanContractEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

LoanContractEntity::LoanContractEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    loanNumber = container.decode<std::string>("loanNumber");
    salesTax = container.decode<double>("salesTax");
}

} // namespace rizirara
