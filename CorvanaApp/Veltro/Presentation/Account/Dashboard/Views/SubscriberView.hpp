#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
}

namespace veltro {

// One line on its Dashboard card: the device's picture beside the line's
// name, the device's name, the number and the device-agreement summary.
class SubscriberView : public platform::StackView {
public:
    static constexpr const char* kNibName = "SubscriberView";

    SubscriberView();
    // Makes the interface file "SubscriberView" give a new view (again: replaces it).
    static void registerNib();

    std::shared_ptr<platform::ImageView> deviceImageView() const { return deviceImageView_; }
    std::shared_ptr<ornamentable::StyledLabel> name() const { return name_; }
    std::shared_ptr<ornamentable::StyledLabel> deviceName() const { return deviceName_; }
    std::shared_ptr<ornamentable::StyledLabel> phoneNumber() const { return phoneNumber_; }
    std::shared_ptr<platform::StackView> leaseInfoStack() const { return leaseInfoStack_; }
    std::shared_ptr<ornamentable::StyledLabel> leaseInfo() const { return leaseInfo_; }
    std::shared_ptr<ornamentable::StyledLabel> payoffInfo() const { return payoffInfo_; }

private:
    std::shared_ptr<platform::ImageView> deviceImageView_;
    std::shared_ptr<ornamentable::StyledLabel> name_;
    std::shared_ptr<ornamentable::StyledLabel> deviceName_;
    std::shared_ptr<ornamentable::StyledLabel> phoneNumber_;
    std::shared_ptr<platform::StackView> leaseInfoStack_;
    std::shared_ptr<ornamentable::StyledLabel> leaseInfo_;
    std::shared_ptr<ornamentable::StyledLabel> payoffInfo_;
};

} // namespace veltro
