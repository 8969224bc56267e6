#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform

namespace veltro {

// A short message in white on a black band, with a small icon beside it.
// The usage card registers it on its inner table, but no usage row is built
// with its template yet: no screen shows it for now.
class UsageIconMessageTableViewCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "UsageIconMessageTableViewCell";

    UsageIconMessageTableViewCell();

    std::shared_ptr<platform::ImageView> iconImage() const { return iconImage_; }
    std::shared_ptr<platform::Label> messageText() const { return messageText_; }

    // The row's title as the message, its image (when it names one) as the
    // icon; a row without an image keeps the icon it had.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    std::shared_ptr<platform::ImageView> iconImage_;
    std::shared_ptr<platform::Label> messageText_;
};

} // namespace veltro
