#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
class StackView;
class TextView;
class View;
} // namespace platform
namespace veltroui {
class CorvanaButton;
}

namespace veltro {

class QVSplashScreenPresenter;

// The reservation programme's information page (storyboard "QVSplashScreen"):
// the banner, the header, two sub-headers and the numbered list in a scrolled
// stack, the Continue button below it, hidden until the page is laid out.
class QVSplashScreenViewController : public SalesBaseViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "QVSplashScreen";
    static std::shared_ptr<QVSplashScreenViewController> makeScene();

    QVSplashScreenViewController();

    std::shared_ptr<QVSplashScreenPresenter> presenter() const;

    // The outlets are read-only: loadView makes and places them as the scene
    // would, and a view set later would not be on the page.
    std::shared_ptr<ornamentable::StyledLabel> headerLabel() const { return headerLabel_; }
    std::shared_ptr<platform::ImageView> topImage() const { return topImage_; }
    std::shared_ptr<platform::TextView> listTextBox() const { return listTextBox_; }
    std::shared_ptr<veltroui::CorvanaButton> continueButton() const { return continueButton_; }
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    std::shared_ptr<ornamentable::StyledLabel> label1() const { return label1_; }
    std::shared_ptr<ornamentable::StyledLabel> label2() const { return label2_; }
    std::shared_ptr<platform::ImageView> veltroImage() const { return veltroImage_; }
    std::shared_ptr<platform::View> bottomView() const { return bottomView_.lock(); }

    void loadView() override;
    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<ornamentable::StyledLabel> headerLabel_;
    std::shared_ptr<platform::ImageView> topImage_;
    std::shared_ptr<platform::TextView> listTextBox_;
    std::shared_ptr<veltroui::CorvanaButton> continueButton_;
    std::weak_ptr<platform::StackView> stackView_;
    std::shared_ptr<ornamentable::StyledLabel> label1_;
    std::shared_ptr<ornamentable::StyledLabel> label2_;
    std::shared_ptr<platform::ImageView> veltroImage_;
    std::weak_ptr<platform::View> bottomView_;
};

} // namespace veltro
