#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

namespace veltro {

// The express payment screen of a device user, above the billing landing screen.
class ExpressPayBillingViewController : public AppBaseViewController {
public:
    bool isSupportedDeviceUser() const { return isSupportedDeviceUser_; }
    void setIsSupportedDeviceUser(bool supported) { isSupportedDeviceUser_ = supported; }

private:
    bool isSupportedDeviceUser_ = false;
};

} // namespace veltro
