/*
 * Builds the campaign page's views in code and leaves their content to the presenter. makeScene
 * attaches the presenter; once the view loads, viewDidLoad makes the labels, the image view and
 * the stacks first and only then calls presentScene, because the views to fill have to exist by
 * then. The views given out through getters are held weakly, so the view tree keeps them alive,
 * while the bottom stack is held strongly.
 */
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignPresenter.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

std::shared_ptr<CampaignViewController> CampaignViewController::makeScene() {
    auto page = AppBaseViewController::fromInterfaceFile<CampaignViewController>();
    page->setPresenterObject(std::make_shared<CampaignPresenter>());
    return page;
}

std::shared_ptr<CampaignPresenter> CampaignViewController::presenter() const {
    // Null when no presenter is stored or the stored one is of another type, so callers check the
    // result, as viewDidLoad does.
    return std::dynamic_pointer_cast<CampaignPresenter>(presenterObject());
}

// The scene's layout: the header, the banner, the description and the bottom stack.
void CampaignViewController::loadSceneOutlets() {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setSpacing(16);
    stack->setLayoutMargins({24, 20, 24, 20});
    auto header = std::make_shared<platform::Label>();
    header->setNumberOfLines(0);
    header->setAccessibilityIdentifier("campaign.header");
    auto banner = std::make_shared<platform::ImageView>(platform::Rect{0, 0, 343, 180});
    banner->setLayoutHints({.height = 180});
    banner->setAccessibilityIdentifier("campaign.banner");
    // A label of unlimited lines rather than a text view: it takes the height
    // of its whole text, as a text view without scrolling sized to fit would,
    // and the page's own scrolling shows the rest.
    auto description = std::make_shared<platform::Label>();
    description->setNumberOfLines(0);
    description->setAccessibilityIdentifier("campaign.description");
    bottomStack_ = std::make_shared<platform::StackView>();
    bottomStack_->setAxis(platform::StackView::Axis::vertical);
    for (const auto& part : std::vector<std::shared_ptr<platform::View>>{header, banner, description, bottomStack_}) {
        stack->addArrangedSubview(part);
    }
    view()->addSubview(stack);
    // These members are weak: once the locals go at the end of this function, the views live on
    // only through the stack, which the page's view already holds.
    topLabel_ = header;
    bannerImageView_ = banner;
    descriptionTextView_ = description;
    stackView_ = stack;
    // Still empty here; buildBottomStackView puts the spacers into the stack it is given.
    setBottomStackView(bottomStack_);
}

void CampaignViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    loadSceneOutlets();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true);
    if (auto campaign = presenter()) campaign->presentScene();
    view()->setBackgroundColor(veltroui::Colors::appBlackColor());
}

void CampaignViewController::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    setHidesBottomBarWhenPushed(true);
}

void CampaignViewController::buildBottomStackView(platform::StackView& stackView) {
    // Emptying the stack first lets the method run again without piling up spacers: the result is
    // 15 + 100 = 115 points of spacers on a notched phone and 15 + 60 = 75 elsewhere.
    veltroui::StackViews::clearStack(stackView);
    veltroui::StackViews::addSpacerView(stackView, platform::Color::clear(), 15);
    const bool homeIndicator =
        veltroui::VeltroUIUtils::currentDeviceType() == veltroui::VeltroUIUtils::DeviceType::notched;
    veltroui::StackViews::addSpacerView(stackView, platform::Color::clear(), homeIndicator ? 100 : 60);
}

} // namespace veltro
