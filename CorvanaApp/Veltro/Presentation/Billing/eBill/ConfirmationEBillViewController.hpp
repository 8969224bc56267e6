#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <optional>
#include <string>

namespace veltro {

// The paperless-billing confirmation (storyboard "ConfirmationEBill").
class ConfirmationEBillViewController : public ListRowViewController {
public:
    void setSelectedEBillMethod(std::optional<std::string> method) { selectedEBillMethod_ = std::move(method); }
    const std::optional<std::string>& selectedEBillMethod() const { return selectedEBillMethod_; }
    void setIsCancelConfirmation(std::optional<bool> cancel) { isCancelConfirmation_ = cancel; }
    std::optional<bool> isCancelConfirmation() const { return isCancelConfirmation_; }

private:
    std::optional<std::string> selectedEBillMethod_;
    std::optional<bool> isCancelConfirmation_;
};

} // namespace veltro
