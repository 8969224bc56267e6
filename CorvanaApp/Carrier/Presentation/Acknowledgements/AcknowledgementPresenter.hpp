#pragma once

#include "CorvanaApp/Carrier/Domain/Acknowledgements/AcknowledgementEntity.hpp"
#include "CorvanaApp/Carrier/Domain/Acknowledgements/AcknowledgmentRepository.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>
#include <vector>

namespace veltro {

class AcknowledgementViewController;

// Reads the acknowledgements list once per opening and lays it out, or shows
// the error (the page closes after it).
class AcknowledgementPresenter : public AppBasePresenter {
public:
    std::shared_ptr<AcknowledgementViewController> viewController() const;
    const std::vector<AcknowledgementEntity>& acknowledgements() const { return acknowledgements_; }
    std::shared_ptr<ErrorEntity> error() const { return error_; }

    void presentScene() override;

private:
    void getAcknowledgements(platform::DispatchGroup group, AcknowledgementsStatusBlock showStatusBlock);

    std::vector<AcknowledgementEntity> acknowledgements_;
    std::shared_ptr<ErrorEntity> error_;
};

} // namespace veltro
