#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace platform {
class ImageView;
}

namespace veltro {

// An icon and a title: the rows of action lists (style 3: a blue title on grey
// with a blue arrow) and the success headers of confirmations (style 2: a
// large white title).
class ListRowTableViewCell03 : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowTableViewCell03";
    static constexpr const char* kArrowImage = "CTA-Arrow";
    static constexpr const char* kLockImage = "ic_lock";

    ListRowTableViewCell03();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::ImageView> icon() const { return icon_; }
    std::shared_ptr<platform::ImageView> lockIcon() const { return lockIcon_; }

    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void prepareForReuse() override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::ImageView> icon_;
    std::shared_ptr<platform::ImageView> lockIcon_;
};

} // namespace veltro
