/*
 * Fills the splash's existing views with the programme's texts and adds none of its own. One call
 * to build shows the bottom bar, wires Continue to the presenter, asks for the banner and sets the
 * list, the header and the sub-headers, hiding the list or a sub-header that has no text. It must
 * run after the screen's loadView, which makes the bar and places the views.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/SplashPage/QVSplashScreenViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/SplashPage/QVSplashScreenPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/SplashPage/QVSplashScreenViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

#include <vector>

namespace veltro {

// In the initializer the name inside the parentheses is the parameter and the one outside is the
// member, so the pointer is moved from the first into the second.
QVSplashScreenViewManager::QVSplashScreenViewManager(std::shared_ptr<QVSplashScreenPresenter> presenter)
    : presenter(std::move(presenter)) {}

void QVSplashScreenViewManager::build(const rizirara::LumoraContentEntity::Component::ComponentProperties& aemContent) {
    // Without a presenter or its screen there is nothing to fill, and build leaves quietly.
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (!screen) return;
    if (auto bottom = screen->bottomView()) {
        bottom->setHidden(false);
        bottom->bringSubviewToFront(screen->continueButton());
    }
    auto button = screen->continueButton();
    button->setTitle(aemContent.splashButtonText, platform::ControlState::normal);
    button->setLook(true, false);
    // The button outlives this manager, so the action captures a weak pointer to the presenter and
    // not the manager itself. A tap after the presenter is gone does nothing.
    std::weak_ptr<QVSplashScreenPresenter> weak = presenter;
    button->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto presenter = weak.lock()) presenter->continueTapped();
    });
    ImageViewExtensions::downloadImage(*screen->topImage(), AemEndPoint::image(aemContent.splashBannerImageURL).endpointString(),
                                       "", std::string(kBannerErrorImage));

    auto list = screen->listTextBox();
    // The list sits in the page's scrolled stack; with its own scrolling off, the page scrolls as
    // one.
    list->setScrollEnabled(false);
    std::vector<std::string> bullets;
    bullets.reserve(aemContent.splashDescriptionBullets.size());
    for (const auto& bullet : aemContent.splashDescriptionBullets) bullets.push_back(bullet.text);
    // The entries carry their own numbers: the list is indented, not bulleted again.
    platform::TextAttributes listLook;
    platform::ParagraphStyle indented;
    indented.headIndent = kListHeadIndent;
    listLook.paragraph = indented;
    listLook.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, false);
    platform::AttributedString listText;
    listText.append(StringFormatting::getEnumeratedTextList(bullets), listLook);
    // Tests the entries, not the built text. With none, the view is hidden so that no blank box
    // stays between the sub-headers and the bottom bar.
    if (aemContent.splashDescriptionBullets.empty()) {
        list->setHidden(true);
    } else {
        list->setAttributedText(std::move(listText));
    }
    if (auto header = screen->headerLabel()) {
        header->setAttributedText(StyledText::getAttributedText(aemContent.splashHeader, ornamentable::FontStyle::H3,
                                                                std::nullopt, platform::FontWeight::medium, true));
    }
    // Unlike the header, the sub-headers are read as HTML, so markup in their texts becomes
    // styling.
    addLabels(aemContent.splashSubHeader1, screen->label1());
    addLabels(aemContent.splashSubHeader2, screen->label2());
}

void QVSplashScreenViewManager::addLabels(const std::string& labelText,
                                          const std::shared_ptr<ornamentable::StyledLabel>& label) {
    if (!label) return;
    // Trimming serves the test only. A text of two spaces trims to nothing and hides the label,
    // while " New " passes and is handed on with its spaces.
    if (trim(labelText).empty()) {
        label->setHidden(true);
        return;
    }
    label->setAttributedText(
        StyledText::getHTMLAttributedString(labelText, ornamentable::FontStyle::Body1, platform::FontWeight::light, true));
}

} // namespace veltro
