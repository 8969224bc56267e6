#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/AddressInformationCell.hpp"

namespace veltro {

// The store-pickup row of the checkout (nib "DeliveryInformationCell"): the
// pickup option, the store and its address, and the appointment, or the
// incomplete notice. The screen fills it directly; the appointment line keeps
// its visibility in both presentations.
class DeliveryInformationCell : public AddressInformationCell {
public:
    static constexpr const char* kNibName = "DeliveryInformationCell";
    static constexpr double kCompleteBottom = 95;

    DeliveryInformationCell();
    static std::shared_ptr<DeliveryInformationCell> make();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    std::shared_ptr<platform::Label> appointmentDetailLabel() const { return appointmentDetailLabel_; }
    // The appointment details' bottom constraint: the layout is code, so what is
    // left of it is the one thing the presentations change, whether it holds.
    bool appointmentDetailBottomActive() const { return secondBottomActive(); }

private:
    std::shared_ptr<platform::Label> appointmentDetailLabel_;
};

} // namespace veltro
