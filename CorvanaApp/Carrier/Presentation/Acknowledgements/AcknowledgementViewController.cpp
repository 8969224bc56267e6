/*
 * Builds the acknowledgements page by pairing it with its presenter in makeScene, placing a
 * read-only text view in a padded stack when the view loads, and then asking the presenter to
 * present.
 */
#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementPresenter.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<AcknowledgementViewController> AcknowledgementViewController::makeScene() {
    auto page = AppBaseViewController::fromInterfaceFile<AcknowledgementViewController>();
    page->setPresenterObject(std::make_shared<AcknowledgementPresenter>());
    return page;
}

std::shared_ptr<AcknowledgementPresenter> AcknowledgementViewController::presenter() const {
    // The cast gives null when no presenter is set or it is of another type, so callers test the
    // result, as viewDidLoad does.
    return std::dynamic_pointer_cast<AcknowledgementPresenter>(presenterObject());
}

void AcknowledgementViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    auto text = std::make_shared<platform::TextView>();
    text->setEditable(false);
    text->setAccessibilityIdentifier("acknowledgements.text");
    // The text is read as a page: it keeps the screen's margins.
    auto page = std::make_shared<platform::StackView>();
    page->setAxis(platform::StackView::Axis::vertical);
    page->setLayoutMargins({16, 16, 16, 16});
    page->addArrangedSubview(text);
    view()->addSubview(page);
    // Set before presentScene, so that textview() already finds the text view then; the member is
    // weak and does not keep the view alive.
    textview_ = text;
    if (auto acknowledgements = presenter()) acknowledgements->presentScene();
}

std::optional<std::string> AcknowledgementViewController::navigationTitle() {
    return getLocalizedString("Settings.Acknowledgements.Heading");
}

} // namespace veltro
