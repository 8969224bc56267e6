#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace platform {
class ImageView;
class Label;
}

namespace veltro {

// A title, an image of the application and a centred sub-title in one column,
// without a separator line.
class VrtLabelImageTableViewCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "VrtLabelImageTableViewCell";

    VrtLabelImageTableViewCell();

    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::ImageView> cardsImageView() const { return cardsImageView_; }
    std::shared_ptr<platform::Label> subTitleLabel() const { return subTitleLabel_; }

    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void prepareForReuse() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::ImageView> cardsImageView_;
    std::shared_ptr<platform::Label> subTitleLabel_;
};

} // namespace veltro
