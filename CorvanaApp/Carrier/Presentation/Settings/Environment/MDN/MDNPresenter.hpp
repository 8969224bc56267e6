#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>
#include <string>

namespace veltro {

class MDNSetViewController;

// The developer settings' line-number override: shows the current MDN; a
// saved number becomes current (both sessions end) and the device signs in
// again under it: then the application starts over, or the previous number is
// current again and the error shows. A change that drops the stored
// location-sharing choice stops the location framework too.
class MDNPresenter : public AppBasePresenter {
public:
    std::shared_ptr<MDNSetViewController> setViewController() const;

    virtual void presentCurrentMDN();
    virtual void newChangeMDN(const std::string& number);
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    // Makes the number current; when that removed the location-sharing
    // choice, the framework stops as well.
    static void changeMDNStoppingSharing(const std::string& number);
};

} // namespace veltro
