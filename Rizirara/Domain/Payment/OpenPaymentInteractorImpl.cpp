/*
 * Forwards the open-payment questions to a repository that it shares through a pointer. One call
 * answers later through a callback, while the other two go straight through.
 */
#include "Rizirara/Domain/Payment/OpenPaymentInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Payment/Repository/OpenPaymentRepositoryImpl.hpp"

namespace rizirara {

// Delegates to the other constructor, so both ways of making the object set the pointer in one
// place.
OpenPaymentInteractorImpl::OpenPaymentInteractorImpl()
    : OpenPaymentInteractorImpl(std::make_shared<OpenPaymentRepositoryImpl>()) {}

OpenPaymentInteractorImpl::OpenPaymentInteractorImpl(std::shared_ptr<OpenPaymentRepository> repository)
    : repository_(std::move(repository)) {}

void OpenPaymentInteractorImpl::resolveOpenPayment(ResolutionBlock done, ShowStatusBlock showStatusBlock) {
    // The repository pointer goes along with the callback, because this object may be gone before
    // the answer comes.
    repository_->resolveOpenPayment(keepingAlive(repository_, std::move(done)), std::move(showStatusBlock));
}

OpenPaymentResolution OpenPaymentInteractorImpl::openPayments() { return repository_->openPayments(); }

void OpenPaymentInteractorImpl::payAgainDespiteOpen(const OpenPaymentResolution& resolution) {
    repository_->payAgainDespiteOpen(resolution);
}

} // namespace rizirara
