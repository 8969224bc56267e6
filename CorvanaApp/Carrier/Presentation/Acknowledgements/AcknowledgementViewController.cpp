#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementPresenter.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<AcknowledgementViewController> AcknowledgementViewController::makeScene() {
    auto page = AppBaseViewController::fromInterfaceFile<AcknowledgementViewController>();
    page->setPresenterObject(std::make_shared<AcknowledgementPresenter>());
    return page;
}

std::shared_ptr<AcknowledgementPresenter> AcknowledgementViewController::presenter() const {
    return std::dynamic_pointer_cast<AcknowledgementPresenter>(presenterObject());
}

void AcknowledgementViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    auto text = std::make_shared<platform::TextView>();
    text->setEditable(false);
    text->setLayoutMargins({16, 16, 16, 16});
    text->setAccessibilityIdentifier("acknowledgements.text");
    view()->addSubview(text);
    textview_ = text;
    if (auto acknowledgements = presenter()) acknowledgements->presentScene();
}

std::optional<std::string> AcknowledgementViewController::navigationTitle() {
    return getLocalizedString("Settings.Acknowledgements.Heading");
}

} // namespace veltro
