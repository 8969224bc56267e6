/*
 * Forwards the request to the repository, wrapping both blocks so that the repository outlives an
 * interactor that may be a temporary.
 */
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/BillingSummary/Repository/BillingSummaryRepositoryImpl.hpp"

namespace rizirara {

// Delegates to the constructor below, which accepts any implementation of the repository
// interface.
BillingSummaryInteractorImpl::BillingSummaryInteractorImpl()
    : BillingSummaryInteractorImpl(std::make_shared<BillingSummaryRepositoryImpl>()) {}

BillingSummaryInteractorImpl::BillingSummaryInteractorImpl(
    std::shared_ptr<BillingSummaryRepository> billingSummaryRepository)
    : billingSummaryRepository(std::move(billingSummaryRepository)) {}

void BillingSummaryInteractorImpl::getBillingSummary(FinancialStatusBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    // A local copy for the closures to capture by value. Using the member inside them would
    // capture this, which may be gone when the answer arrives.
    auto kept = billingSummaryRepository;
    kept->getBillingSummary(
        [kept, success](std::shared_ptr<FinancialStatus> status) {
            // Calling an empty std::function throws, so a caller may leave out either block.
            if (success) success(status);
        },
        [kept, failure](std::shared_ptr<ErrorEntity> error) {
            if (failure) failure(error);
        },
        std::move(showStatusBlock));
}

} // namespace rizirara
