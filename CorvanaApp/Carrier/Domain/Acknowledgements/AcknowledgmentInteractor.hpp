/*
 * Declares the acknowledgements load as an interface, with an implementation that takes the same
 * three blocks as the repository.
 */
#pragma once

#include "CorvanaApp/Carrier/Domain/Acknowledgements/AcknowledgmentRepository.hpp"

namespace veltro {

class AcknowledgmentInteractor {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~AcknowledgmentInteractor() = default;
    // The outcome comes through the blocks, since nothing is returned.
    virtual void getAcknowledgements(AcknowledgementsBlock success, AcknowledgementsFailureBlock failure,
                                     AcknowledgementsStatusBlock showStatusBlock) = 0;
};

// Passes the load to a new repository, unchanged.
class AcknowledgmentInteractorImpl : public AcknowledgmentInteractor {
public:
    void getAcknowledgements(AcknowledgementsBlock success, AcknowledgementsFailureBlock failure,
                             AcknowledgementsStatusBlock showStatusBlock) override;
};

} // namespace veltro
