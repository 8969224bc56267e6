#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"

namespace veltro {

// The payment history's table: a payment's row gets its spoken sentence once
// it is laid out, just before it shows.
class PaymentActivityTVM : public ListRowTableViewManager {
public:
    void willDisplay(platform::TableView& table, platform::TableViewCell& cell,
                     const platform::IndexPath& indexPath) override;
};

} // namespace veltro
