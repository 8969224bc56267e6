#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace veltro {

// A card with one address: its heading, the street line or lines, and the
// city, state and ZIP code on one line. The page's builder fills it.
class SubscriberAddressView : public platform::StackView {
public:
    static constexpr const char* kNibName = "SubscriberAddressView";

    SubscriberAddressView();
    static void registerNib();

    std::shared_ptr<ornamentable::StyledLabel> title() const { return title_; }
    std::shared_ptr<ornamentable::StyledLabel> address() const { return address_; }
    std::shared_ptr<ornamentable::StyledLabel> cityStateZip() const { return cityStateZip_; }

private:
    std::shared_ptr<ornamentable::StyledLabel> title_;
    std::shared_ptr<ornamentable::StyledLabel> address_;
    std::shared_ptr<ornamentable::StyledLabel> cityStateZip_;
};

} // namespace veltro
