#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltroui {
struct ListRowSection;
}

namespace veltro {

class AddPaymentAlertViewController;

// Builds the help page's rows for an account type and reports the page.
class AddPaymentAlertPresenter : public AppBasePresenter {
public:
    std::shared_ptr<AddPaymentAlertViewController> viewController() const;

    // The sections of the page, handed to the page (when there is one).
    void build(const std::optional<std::string>& accountType);
    // The sections alone: the help section for a known type, then the OK section.
    std::vector<veltroui::ListRowSection> sections(const std::optional<std::string>& accountType);
    void reportCCHintAlertAnalytics();
    void reportCheckingsHintAlertAnalytics();
};

} // namespace veltro
