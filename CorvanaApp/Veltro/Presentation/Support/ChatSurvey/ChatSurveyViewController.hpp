#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <optional>
#include <string>

namespace veltro {

// The form filled in before a chat; a reason may be chosen in advance.
class ChatSurveyViewController : public AppBaseViewController {
public:
    const std::optional<std::string>& selectedReasonId() const { return selectedReasonId_; }
    void setSelectedReasonId(std::optional<std::string> reason) { selectedReasonId_ = std::move(reason); }

private:
    std::optional<std::string> selectedReasonId_;
};

} // namespace veltro
