#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashPresenter.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<TouchIDSplashPresenter> TouchIDSplashViewController::touchIDSplashPresenter() const {
    return std::dynamic_pointer_cast<TouchIDSplashPresenter>(presenterObject());
}

void TouchIDSplashViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setSpacing(16);
    stack->setLayoutMargins({40, 16, 16, 16});
    const bool faceID = TouchIDManager::getBiometricType() == TouchIDManager::AppleBiometryType::faceID;
    auto symbol = std::make_shared<platform::ImageView>();
    symbol->setImage(platform::Image::named(faceID ? "ios_face_id" : "ios_touch_id"));
    symbol->setAccessibilityIdentifier("touchid.symbol");
    heading_ = std::make_shared<platform::Label>();
    heading_->setText(TouchIDSplashPresenter::biometricText("TouchID.SignIn"));
    explanation_ = std::make_shared<platform::Label>();
    explanation_->setNumberOfLines(0);
    explanation_->setText(TouchIDSplashPresenter::biometricText("TouchID.Splash.FirstTitle"));
    auto note = std::make_shared<platform::Label>();
    note->setNumberOfLines(0);
    note->setText(getLocalizedString(faceID ? "Settings.FaceID.Text" : "Settings.TouchID.Text"));
    declineButton_ = std::make_shared<platform::Button>();
    declineButton_->setTitle(getLocalizedString("TouchID.Button.NotNow"));
    acceptButton_ = std::make_shared<platform::Button>();
    acceptButton_->setTitle(TouchIDSplashPresenter::biometricText("TouchID.Button.UseTouchID"));
    std::weak_ptr<TouchIDSplashViewController> weak =
        std::static_pointer_cast<TouchIDSplashViewController>(shared_from_this());
    declineButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        auto self = weak.lock();
        if (auto presenter = self ? self->touchIDSplashPresenter() : nullptr) presenter->declineTouchID();
    });
    acceptButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        auto self = weak.lock();
        if (auto presenter = self ? self->touchIDSplashPresenter() : nullptr) presenter->authenticateTouchID();
    });
    for (const auto& item : std::vector<std::shared_ptr<platform::View>>{symbol, heading_, explanation_, note,
                                                                         declineButton_, acceptButton_}) {
        stack->addArrangedSubview(item);
    }
    view()->addSubview(stack);
}

void TouchIDSplashViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    if (auto presenter = touchIDSplashPresenter()) presenter->presentScene();
}

void TouchIDSplashViewController::viewWillDisappear(bool animated) {
    AppBaseViewController::viewWillDisappear(animated);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

} // namespace veltro
