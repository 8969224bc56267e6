#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>

namespace veltro {

class QuickPayViewController;

// The quick-pay pop-up's presenter: the base behaviour only.
class QuickPayPresenter : public AppBasePresenter {
public:
    std::shared_ptr<QuickPayViewController> quickPayViewController() const;
};

} // namespace veltro
