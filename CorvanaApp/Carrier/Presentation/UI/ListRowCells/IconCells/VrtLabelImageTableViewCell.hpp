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

    // The outlets are read-only and held by the cell, where a nib's are weak
    // and settable: the cell builds its views itself (layout is code), and a
    // view set from outside would not be the one laid out in the row.
    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::ImageView> cardsImageView() const { return cardsImageView_; }
    std::shared_ptr<platform::Label> subTitleLabel() const { return subTitleLabel_; }

    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // A reused row drops its texts, image and centring, so that a row the
    // next item fills only in part never shows the earlier row's words.
    void prepareForReuse() override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::ImageView> cardsImageView_;
    std::shared_ptr<platform::Label> subTitleLabel_;
};

} // namespace veltro
