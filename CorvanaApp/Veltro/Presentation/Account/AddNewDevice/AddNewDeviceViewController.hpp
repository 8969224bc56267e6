#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/PopupViewController.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class StackView;
}

namespace veltro {

class AddNewDeviceDelegate;
class AddNewDevicePresenter;

// The add-a-device sheet (storyboard "AddNewDevice"): a title over the grid
// of the kinds of device the shop offers. Its opener shows it in a bottom
// action sheet and becomes its delegate, which hears the pick once the sheet
// has closed.
class AddNewDeviceViewController : public PopupViewController {
public:
    static constexpr const char* kStoryboard = "AddNewDevice";
    // Room for the title and two rows of tiles.
    static constexpr double kSceneHeight = 330.0;

    AddNewDeviceViewController();

    // The storyboard's scene: the screen and its presenter.
    static std::shared_ptr<AddNewDeviceViewController> makeScene();

    // The scene's title and stack, made with the sheet; getters alone where
    // its outlets are settable, since a view set from outside would be filled
    // but not in the sheet.
    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    // Where the grid goes.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<AddNewDeviceDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<AddNewDeviceDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<AddNewDevicePresenter> presenter() const;

    // Has the presenter load the kinds, then shows the title.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::StackView> stackView_;
    std::weak_ptr<AddNewDeviceDelegate> delegate_;
};

} // namespace veltro
