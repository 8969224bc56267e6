#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>

namespace veltro {

class AutoPayTermsViewController;

// The terms page's presenter: it only reports the page.
class AutoPayTermsPresenter : public AppBasePresenter {
public:
    std::shared_ptr<AutoPayTermsViewController> viewController() const;
};

} // namespace veltro
