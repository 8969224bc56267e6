#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform

namespace veltro {

// What the checkout's information rows share (contact, shipping and store
// pickup): a heading, detail lines, and an incomplete presentation in which a
// marker dot and a notice stand in for the details. The screen writes every
// text; the row only switches between the two presentations.
class CheckoutInformationCell : public veltroui::ListRowTableViewCell {
public:
    // The space under the incomplete notice while the details are missing.
    static constexpr double kIncompleteBottom = 15;
    static constexpr double kDotCornerRadius = 5;

    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::Label> subTitle1() const { return subTitle1_; }
    std::shared_ptr<platform::Label> subTitle2() const { return subTitle2_; }
    std::shared_ptr<platform::Label> incompleteLabel() const { return incompleteLabel_; }
    std::shared_ptr<platform::ImageView> dotImage() const { return dotImage_; }
    std::shared_ptr<platform::ImageView> accessoryImageIcon() const { return accessoryImageIcon_; }
    // The constant of the space under the block.
    double incompleteBottom() const { return incompleteBottom_; }

    // Details shown, dot and notice hidden.
    void complete();
    // Dot and notice shown, details hidden (their texts stay).
    void inComplete();

protected:
    // `completeBottom`: the space under the block while its details show.
    explicit CheckoutInformationCell(double completeBottom);
    // The rows after the heading, in the order they stand.
    void addLines(const std::vector<std::shared_ptr<platform::View>>& lines);
    // The lines the presentations show and hide, in the order they switch them.
    void setDetailLabels(std::vector<std::shared_ptr<platform::Label>> labels) { detailLabels_ = std::move(labels); }
    // The end of a configuration from the row's item, after the subclass wrote
    // its details: heading, notice, rounded dot, the presentation the item
    // asks for, the kit's fourth style on the item, then the kit's own
    // configuration.
    void finishConfiguration(const std::shared_ptr<veltroui::ListRowItem>& item, const std::string& incompleteText,
                             bool isComplete);
    // The second bottom constraint of the layout: active as built, given up by
    // either presentation and never taken up again.
    bool secondBottomActive() const { return secondBottomActive_; }

private:
    void present(bool complete);

    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> subTitle1_;
    std::shared_ptr<platform::Label> subTitle2_;
    std::shared_ptr<platform::Label> incompleteLabel_;
    std::shared_ptr<platform::ImageView> dotImage_;
    std::shared_ptr<platform::ImageView> accessoryImageIcon_;
    std::vector<std::shared_ptr<platform::Label>> detailLabels_;
    double completeBottom_;
    double incompleteBottom_;
    bool secondBottomActive_ = true;
};

} // namespace veltro
