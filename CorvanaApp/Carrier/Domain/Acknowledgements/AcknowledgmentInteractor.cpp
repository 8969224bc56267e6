/*
 * Hands the load of the acknowledgements from the domain side to the repository that performs it.
 */
#include "CorvanaApp/Carrier/Domain/Acknowledgements/AcknowledgmentInteractor.hpp"

#include "CorvanaApp/Carrier/Data/Acknowledgements/AcknowledgmentRepositoryImpl.hpp"

namespace veltro {

void AcknowledgmentInteractorImpl::getAcknowledgements(AcknowledgementsBlock success,
                                                       AcknowledgementsFailureBlock failure,
                                                       AcknowledgementsStatusBlock showStatusBlock) {
    // The repository is a temporary, destroyed when this statement ends, so work run later cannot
    // rely on it.
    AcknowledgmentRepositoryImpl().getAcknowledgements(std::move(success), std::move(failure),
                                                       std::move(showStatusBlock));
}

} // namespace veltro
