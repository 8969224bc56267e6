#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>

namespace rizirara {
class CampaignContentEntity;
}

namespace veltro {

// The campaign page, shown modally with the content it was given.
class CampaignViewController : public AppBaseViewController {
public:
    std::shared_ptr<rizirara::CampaignContentEntity> aemContent() const { return aemContent_; }
    void setAemContent(std::shared_ptr<rizirara::CampaignContentEntity> content) { aemContent_ = std::move(content); }

private:
    std::shared_ptr<rizirara::CampaignContentEntity> aemContent_;
};

} // namespace veltro
