/*
 * Fills the Shop page's vertical stack from what the presenter holds. A build empties the stack,
 * then puts the kept views back in display order with fresh content; the banner can also come and
 * go by itself through buildCTA and removeCTA. The steps that touch the page lock the weak
 * presenter anew, reach the stack through its view controller and stop early when either is
 * missing. The banner is stored in the presenter, which is how a later build finds the one already
 * made.
 */
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/DeviceTypeCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/FiltersCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PromotionsCollectionView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <algorithm>
#include <optional>

namespace veltro {

namespace {
template <typename View>
std::shared_ptr<View> shopViewFromNib(const char* name) {
    // The cast turns a view of another class into null, just as it passes on a null one, so
    // callers have a single thing to test.
    return std::dynamic_pointer_cast<View>(Utils::getViewFromNib(name));
}

// Compares pointers, so it finds this very view and not one that looks the same.
bool shopStackHolds(const platform::StackView& stack, const std::shared_ptr<platform::View>& view) {
    const auto& shown = stack.subviews();
    return std::find(shown.begin(), shown.end(), view) != shown.end();
}
} // namespace

// The three views are loaded once and may be null. build() cannot do without the first two, while
// a missing strip is simply left out.
ShopLandingViewBuilder::ShopLandingViewBuilder(const std::shared_ptr<ShopLandingPresenter>& presenter)
    : presenter_(presenter),
      promotionsView_(shopViewFromNib<PromotionsCollectionView>(PromotionsCollectionView::kNibName)),
      filterView_(shopViewFromNib<FiltersCollectionView>(FiltersCollectionView::kNibName)),
      deviceTypeView_(shopViewFromNib<DeviceTypeCollectionView>(DeviceTypeCollectionView::kNibName)) {}

std::shared_ptr<platform::StackView> ShopLandingViewBuilder::mainStack() const {
    auto presenter = presenter_.lock();
    auto screen = presenter ? presenter->viewController() : nullptr;
    return screen ? screen->stackView() : nullptr;
}

std::shared_ptr<veltroui::ListRowTableViewCell01> ShopLandingViewBuilder::header() {
    if (!header_) header_ = shopViewFromNib<veltroui::ListRowTableViewCell01>("ListRowTableViewCell01");
    return header_;
}

void ShopLandingViewBuilder::build(const DeviceType& deviceType,
                                   const std::vector<rizirara::ShopComponentsEntity::Promotion>& promotions) {
    auto presenter = presenter_.lock();
    if (!presenter) return;
    auto stack = mainStack();
    // deviceTypeView_ is not tested here, as the page can be shown without its strip.
    if (!promotionsView_ || !filterView_ || !stack) {
        presenter->handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL),
                               presenter->viewController());
        return;
    }
    // Cleared before buildCTA, which puts a stored banner back only when the stack no longer holds
    // it. The later views are appended, so their order here is their order on the page.
    veltroui::StackViews::clearStack(*stack);
    if (presenter->ctaEntity()) buildCTA(presenter->ctaEntity());
    filterView_->setDelegate(presenter);
    promotionsView_->populateCollectionView(promotions);
    stack->addArrangedSubview(promotionsView_);
    if (auto row = header()) {
        // The browse text of the content shown, set on every build: the row
        // is kept, and a text set once would go on showing the first load's.
        const auto& content = presenter->shopContentEntity();
        row->titleLabel()->setAttributedText(StyledText::getAttributedText(content ? content->browseDevice : "",
                                                                           ornamentable::FontStyle::CTATitle));
        // Just the row's content view goes into the stack; header_ keeps the row itself alive
        // between builds.
        veltroui::StackViews::addOptionalArrangedSubview(*stack, row->contentView());
    }
    addDeviceTypeCollectionView(*stack, deviceType);
    // Populating ends in a fitToWidth, since the grid's height depends on its rows: 5 filters make
    // (5 + 1) / 2 = 3 rows.
    filterView_->populateCollectionView(deviceType.filters);
    stack->addArrangedSubview(filterView_);
    veltroui::StackViews::addSpacerView(*stack);
}

void ShopLandingViewBuilder::addDeviceTypeCollectionView(platform::StackView& stackView, const DeviceType& shown) {
    auto presenter = presenter_.lock();
    const auto& content = presenter ? presenter->shopContentEntity() : nullptr;
    // One device type gets no strip.
    if (!content || content->types.size() < 2 || !deviceTypeView_) return;
    deviceTypeView_->setDelegate(presenter);
    std::vector<std::string> titles;
    std::optional<int> position;
    for (const auto& type : content->types) {
        // The pill sits on the type whose filters are shown (the first of its
        // key), set at every build rather than left to the strip's own
        // choice across rebuilds: a reload that shows another type's filters
        // would otherwise keep the pill on a type whose filters are gone.
        if (!position && type.deviceTypeFilterKey == shown.deviceTypeFilterKey) {
            // Every type adds one title, so the count before the push is this type's own position.
            // With keys A, B, C and B shown, one title is in when the match comes, and position is
            // 1.
            position = static_cast<int>(titles.size());
        }
        titles.push_back(type.title);
    }
    // The titles go in first and leave the old selected position alone; setSelectedIndex then
    // moves the pill, to the first type when no key matched.
    deviceTypeView_->populateCollectionView(titles);
    deviceTypeView_->setSelectedIndex({0, position.value_or(0)});
    deviceTypeView_->setFixedHeight(DeviceTypeCollectionView::kStripHeight);
    stackView.addArrangedSubview(deviceTypeView_);
}

// A banner the presenter already stores wins: it is shown as it was made and ctaEntity is not read
// into it. A different call to action needs the presenter to hold no ctaView first.
void ShopLandingViewBuilder::buildCTA(const std::shared_ptr<rizirara::ActionListItem>& ctaEntity) {
    auto presenter = presenter_.lock();
    auto stack = mainStack();
    if (!presenter || !stack || !ctaEntity) return;
    if (auto stored = presenter->ctaView()) {
        // The presenter's banner is reused: back at the top when it is not on the page.
        if (!shopStackHolds(*stack, stored)) {
            stack->insertArrangedSubview(stored, 0);
            if (auto screen = presenter->viewController()) screen->view()->layoutIfNeeded();
        }
        return;
    }
    auto ctaStack = std::make_shared<platform::StackView>();
    ctaStack->setAxis(platform::StackView::Axis::vertical);
    ctaStack->setDistribution(platform::StackView::Distribution::equalSpacing);
    veltroui::StackViews::addOptionalArrangedSubview(*ctaStack, createCTA(*ctaEntity));
    // The gap sits inside the banner's own stack, so it leaves the page together with the card.
    veltroui::StackViews::addSpacerView(*ctaStack, platform::Color::clear(), kCTASpacerHeight);
    // Stored before it is shown, so that later builds and removeCTA work on this same stack.
    presenter->setCtaView(ctaStack);
    insertIntoMainstack(ctaStack);
}

void ShopLandingViewBuilder::insertIntoMainstack(const std::shared_ptr<platform::StackView>& ctaStack) {
    auto presenter = presenter_.lock();
    auto screen = presenter ? presenter->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    // The banner is laid out and inserted while hidden, which leaves unhiding as the one change
    // made inside the animation.
    ctaStack->setHidden(true);
    ctaStack->layoutIfNeeded();
    stack->insertArrangedSubview(ctaStack, 0);
    screen->view()->layoutIfNeeded();
    // Held weakly, so a pending reveal does not keep alive a banner that was let go.
    std::weak_ptr<platform::StackView> weak = ctaStack;
    platform::View::animate(kRevealDuration, [weak] {
        if (auto shown = weak.lock()) shown->setHidden(false);
    });
}

void ShopLandingViewBuilder::removeCTA() {
    auto presenter = presenter_.lock();
    auto stack = mainStack();
    auto stored = presenter ? presenter->ctaView() : nullptr;
    if (!stack || !stored || !shopStackHolds(*stack, stored)) return;
    stack->removeArrangedSubview(stored);
    // Out of the arrangement and out of the view tree: shopStackHolds looks at the subviews, and
    // buildCTA inserts the banner again only when it is not among them.
    stored->removeFromSuperview();
    if (auto screen = presenter->viewController()) screen->view()->layoutIfNeeded();
}

void ShopLandingViewBuilder::fitToWidth(double width) {
    // A width of zero or less is ignored, and the views keep the layout they had.
    if (width <= 0) return;
    if (promotionsView_) promotionsView_->fitToWidth(width);
    if (deviceTypeView_) deviceTypeView_->fitToWidth(width);
    if (filterView_) filterView_->fitToWidth(width);
}

// The view controller makes the card and this method supplies its tap. Without a screen the result
// is null, which is why buildCTA adds it as an optional view.
std::shared_ptr<veltroui::CardView> ShopLandingViewBuilder::createCTA(const rizirara::ActionListItem& ctaItem) {
    auto presenter = presenter_.lock();
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (!screen) return nullptr;
    // The presenter holds the card (in its banner stack): the tap holds the presenter weakly.
    std::weak_ptr<ShopLandingPresenter> weak = presenter_;
    return screen->createCTA(ctaItem, [weak] {
        if (auto owner = weak.lock()) owner->CTATap();
    });
}

} // namespace veltro
