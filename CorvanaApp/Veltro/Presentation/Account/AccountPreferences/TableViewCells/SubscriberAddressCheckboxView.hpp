#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>
#include <string>

namespace platform {
class Label;
}
namespace veltroui {
class RoundedCheckbox;
}

namespace veltro {

// One line of the account with a check box: its name and number, and its
// service address on two labels. The check box starts unticked; the page's
// presenter reads and sets it. A tap anywhere on the row is a tap on the box.
class SubscriberAddressCheckboxView : public platform::StackView {
public:
    static constexpr const char* kNibName = "SubscriberAddressCheckboxView";

    SubscriberAddressCheckboxView();
    static void registerNib();

    const std::string& subscriberID() const { return subscriberID_; }
    void setSubscriberID(std::string id) { subscriberID_ = std::move(id); }
    // The outlets are read-only: the constructor makes and lays them out as the
    // nib would, and a label set in one's place would not be in the row.
    std::shared_ptr<platform::Label> name() const { return name_; }
    std::shared_ptr<platform::Label> phoneNumber() const { return phoneNumber_; }
    std::shared_ptr<platform::Label> streetAddress() const { return streetAddress_; }
    std::shared_ptr<platform::Label> cityStateZip() const { return cityStateZip_; }
    std::shared_ptr<veltroui::RoundedCheckbox> checkbox() const { return checkbox_; }

private:
    std::string subscriberID_;
    std::shared_ptr<platform::Label> name_;
    std::shared_ptr<platform::Label> phoneNumber_;
    std::shared_ptr<platform::Label> streetAddress_;
    std::shared_ptr<platform::Label> cityStateZip_;
    std::shared_ptr<veltroui::RoundedCheckbox> checkbox_;
};

} // namespace veltro
