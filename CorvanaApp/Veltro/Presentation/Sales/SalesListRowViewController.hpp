#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesScreen.hpp"

namespace veltro {

// The base of a sales screen that is a list-row table.
class SalesListRowViewController : public SalesScreen<ListRowViewController> {
public:
    bool isKindOf(std::string_view className) const override;
};

} // namespace veltro
