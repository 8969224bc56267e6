#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsPresenter.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// The choice of where the paperless bill goes (storyboard "EBillOptions").
class EBillOptionsViewController : public ListRowViewController {
public:
    std::shared_ptr<EBillOptionsPresenter> presenter() const {
        return std::dynamic_pointer_cast<EBillOptionsPresenter>(presenterObject());
    }
    std::optional<std::string> currentEnrolledMethod() const { return currentEnrolledMethod_; }
    void setCurrentEnrolledMethod(std::optional<std::string> method) { currentEnrolledMethod_ = std::move(method); }

private:
    std::optional<std::string> currentEnrolledMethod_;
};

} // namespace veltro
