#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

namespace veltro {

// The row of one stored payment method in the payment-method choice lists.
// For now it is the kind of cell the choice tables recognise as choosable;
// it shows nothing of its own yet.
class SelectPaymentTableViewCell : public veltroui::ListRowTableViewCell {
public:
    SelectPaymentTableViewCell();
};

} // namespace veltro
