#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/CheckoutInformationCell.hpp"

namespace veltro {

// An information row that ends in a postal address: a street line, then city,
// state and ZIP code on one line. Its details are the two subtitles and the
// address lines.
class AddressInformationCell : public CheckoutInformationCell {
public:
    std::shared_ptr<platform::Label> addressLabel() const { return addressLabel_; }
    std::shared_ptr<platform::Label> cityLabel() const { return cityLabel_; }
    std::shared_ptr<platform::Label> stateLabel() const { return stateLabel_; }
    std::shared_ptr<platform::Label> zipLabel() const { return zipLabel_; }

protected:
    explicit AddressInformationCell(double completeBottom);

private:
    std::shared_ptr<platform::Label> addressLabel_;
    std::shared_ptr<platform::Label> cityLabel_;
    std::shared_ptr<platform::Label> stateLabel_;
    std::shared_ptr<platform::Label> zipLabel_;
};

} // namespace veltro
