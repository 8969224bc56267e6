#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementPresenter.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ScrollView.hpp"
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
    auto scroll = std::make_shared<platform::ScrollView>();
    auto text = std::make_shared<platform::Label>();
    text->setNumberOfLines(0);
    text->setAccessibilityIdentifier("acknowledgements.text");
    scroll->addSubview(text);
    view()->addSubview(scroll);
    textview_ = text;
    if (auto acknowledgements = presenter()) acknowledgements->presentScene();
}

std::optional<std::string> AcknowledgementViewController::navigationTitle() {
    return getLocalizedString("Settings.Acknowledgements.Heading");
}

} // namespace veltro
