#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace platform {
class Button;
class ImageView;
} // namespace platform

namespace veltro {

// One text button in the middle of the row, with an accessory image beside
// it. Screens that place the row on a page title, style and target the
// button themselves.
class CenteredTextButtonTableViewCell : public veltroui::ListRowTableViewCell {
public:
    CenteredTextButtonTableViewCell();
    static std::shared_ptr<CenteredTextButtonTableViewCell> make();

    std::shared_ptr<platform::Button> actionButton() const { return actionButton_; }
    std::shared_ptr<platform::ImageView> accessoryImage() const { return accessoryImage_; }

private:
    std::shared_ptr<platform::Button> actionButton_;
    std::shared_ptr<platform::ImageView> accessoryImage_;
};

} // namespace veltro
