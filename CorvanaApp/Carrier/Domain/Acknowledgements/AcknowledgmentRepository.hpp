/*
 * Defines the contract for loading acknowledgements: the caller supplies blocks for the list, for
 * an error and for running the work.
 */
#pragma once

#include "CorvanaApp/Carrier/Domain/Acknowledgements/AcknowledgementEntity.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace veltro {

// A forward declaration is enough here, because the type is only named inside a shared_ptr.
class ErrorEntity;

using AcknowledgementsBlock = std::function<void(std::vector<AcknowledgementEntity>)>;
using AcknowledgementsFailureBlock = std::function<void(std::shared_ptr<ErrorEntity>)>;
// Receives the work and runs it (after showing the loading indicator).
using AcknowledgementsStatusBlock = std::function<void(std::function<void()>)>;

class AcknowledgmentRepository {
public:
    virtual ~AcknowledgmentRepository() = default;
    virtual void getAcknowledgements(AcknowledgementsBlock success, AcknowledgementsFailureBlock failure,
                                     AcknowledgementsStatusBlock showStatusBlock) = 0;
};

} // namespace veltro
