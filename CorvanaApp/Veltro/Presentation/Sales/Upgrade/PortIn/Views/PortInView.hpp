#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ImageView;
class Label;
class SegmentedControl;
} // namespace platform

namespace veltro {

class ListRowText01TableViewCell;
class OnChangeDelegate;
class ValidatingField;

// One new line of the number set-up (nib "PortInView"): the line's device
// (picture, name, colour and storage), the switch between transferring a
// number (segment 0) and taking a new one (segment 1), the number row shown
// while transferring, and the texts of each mode. The screen's view manager
// fills the texts, the line id and the starting mode; a switch made by the
// user tells the delegate. The number typed stays in its field while the line
// takes a new number, and shows again when it transfers once more.
class PortInView : public platform::StackView {
public:
    static constexpr const char* kNibName = "PortInView";

    // A new number is `newNumber` ("new" is taken by the language).
    enum class PortInType { newNumber = 0, transfer = 1 };

    PortInView();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    void awakeFromNib() override;

    void setupNewNumber();
    void setupTransferNumber();
    // The switch's action: segment 0 transfers, any other takes a new number; then the delegate hears of it.
    void segmentChanged();

    PortInType portInType() const { return portInType_; }
    const std::optional<std::string>& uniqueID() const { return uniqueID_; }
    void setUniqueID(std::optional<std::string> id) { uniqueID_ = std::move(id); }
    std::shared_ptr<OnChangeDelegate> onChangeDelegate() const { return onChangeDelegate_.lock(); }
    void setOnChangeDelegate(const std::shared_ptr<OnChangeDelegate>& delegate) { onChangeDelegate_ = delegate; }

    std::shared_ptr<platform::ImageView> image() const { return image_; }
    std::shared_ptr<platform::Label> deviceNameLabel() const { return deviceNameLabel_; }
    std::shared_ptr<platform::Label> deviceInfoLabel() const { return deviceInfoLabel_; }
    std::shared_ptr<platform::StackView> segmentControlStackView() const { return segmentControlStackView_; }
    std::shared_ptr<platform::SegmentedControl> segment() const { return segment_; }
    std::shared_ptr<platform::Label> transferOnlyLabel() const { return transferOnlyLabel_; }
    std::shared_ptr<platform::Label> newLineLabel() const { return newLineLabel_; }
    std::shared_ptr<platform::StackView> textFieldStackView() const { return textFieldStackView_; }
    std::shared_ptr<platform::Label> transferNumberLegalLabel() const { return transferNumberLegalLabel_; }
    std::shared_ptr<ListRowText01TableViewCell> textFieldCell() const { return textFieldCell_; }
    std::shared_ptr<ValidatingField> phoneNumberTextField() const { return phoneNumberTextField_; }

private:
    void setupTextField();
    void configure();

    std::weak_ptr<OnChangeDelegate> onChangeDelegate_;
    std::shared_ptr<platform::ImageView> image_;
    std::shared_ptr<platform::Label> deviceNameLabel_;
    std::shared_ptr<platform::Label> deviceInfoLabel_;
    std::shared_ptr<platform::StackView> segmentControlStackView_;
    std::shared_ptr<platform::SegmentedControl> segment_;
    std::shared_ptr<platform::Label> transferOnlyLabel_;
    std::shared_ptr<platform::Label> newLineLabel_;
    std::shared_ptr<platform::StackView> textFieldStackView_;
    std::shared_ptr<platform::Label> transferNumberLegalLabel_;
    std::shared_ptr<ListRowText01TableViewCell> textFieldCell_;
    std::shared_ptr<ValidatingField> phoneNumberTextField_;
    std::optional<std::string> uniqueID_;
    PortInType portInType_ = PortInType::newNumber;
};

} // namespace veltro
