#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesPresenter.hpp"

namespace veltro {

// The base of every sales presenter: an application presenter with the sales
// funnel analytics.
class SalesBasePresenter : public AppBasePresenter, public SalesPresenter {
public:
    bool isKindOf(std::string_view className) const override;
};

} // namespace veltro
