/*
 * Fills the page's stack from what the presenter has loaded, and hands the presenter the views
 * that later steps need again. No page data is kept here: build() clears the stack, then reads
 * cards, items and role from the presenter and adds banner, bill, lines and family-line card from
 * top to bottom. The call-to-action banner outlives a rebuild, because the presenter holds its
 * stack and buildCTA puts that one back. Taps reach the presenter through weak references. The
 * stack to fill is looked up once, in the constructor, so a builder made before the view is loaded
 * adds nothing to the page.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/ListRowTableViewCell04.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelButtonView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/CTACell.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <algorithm>

namespace veltro {

namespace {
// A first banner uses this three times: above and below the card inside the banner's own stack,
// and once in the page's stack. The spacers between the card and the bill header then come to 5 +
// 5 = 10. The page's own spacer is added without a banner too.
constexpr double kDashboardCTASpacer = 5;
constexpr double kDashboardBillSpacer = 10;
constexpr double kDashboardCTARevealDuration = 0.35;
// Stands in when the family-line item has no image name or an empty one.
constexpr const char* kDashboardFamilyDefaultImage = "ic_save_money_icon";
constexpr const char* kDashboardLoadMoreImage = "view_more_icon";

// The attributes carry a font and no colour, so a caller that wants a coloured label sets the
// colour on the label itself.
platform::AttributedString dashboardText(const std::string& text, ornamentable::FontStyle style,
                                         platform::FontWeight weight) {
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(style, false, weight);
    return platform::AttributedString(text, attributes);
}

// A tap that reaches the presenter while it exists; the views never keep it:
// the presenter holds the page, so a card holding the presenter would keep
// both alive after the tab is reset.
std::function<void()> dashboardTap(const std::shared_ptr<DashboardPresenter>& presenter,
                                   void (DashboardPresenter::*action)()) {
    std::weak_ptr<DashboardPresenter> weak = presenter;
    return [weak, action] {
        // The lock keeps the presenter alive until the action returns; once the presenter is gone
        // the tap does nothing. The call goes through a member pointer, so an override of a
        // virtual tap method is the one that runs.
        if (auto target = weak.lock()) ((*target).*action)();
    };
}

// Compares by identity and looks at direct subviews only: a view nested deeper, or an
// equal-looking copy, does not count as held.
bool dashboardStackHolds(const platform::StackView& stack, const std::shared_ptr<platform::View>& view) {
    const auto& subviews = stack.subviews();
    return std::find(subviews.begin(), subviews.end(), view) != subviews.end();
}
} // namespace

DashboardViewBuilder::DashboardViewBuilder(std::shared_ptr<DashboardPresenter> presenter)
    : presenter_(std::move(presenter)) {
    // Reads the member, not the parameter, which has been moved from by now. Without a presenter,
    // a screen or a loaded view the stack stays null, and the methods below test for that before
    // they add to the page.
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    mainStack_ = screen && screen->isViewLoaded() ? screen->stackView() : nullptr;
}

void DashboardViewBuilder::layoutScreen() {
    // Asks for the screen afresh instead of relying on mainStack_, so a view loaded after this
    // builder was made is still laid out.
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    if (!screen || !screen->isViewLoaded()) return;
    screen->layoutPage();
    screen->view()->layoutIfNeeded();
}

// --- The page ----------------------------------------------------------------------

void DashboardViewBuilder::build() {
    if (!presenter_) return;
    // Clearing takes the banner off the page as well. The presenter's reference keeps its stack
    // alive, and createCTA below finds it absent from the page and inserts it again.
    if (mainStack_) veltroui::StackViews::clearStack(*mainStack_);
    if (const auto& cta = presenter_->ctaAccountEntity()) createCTA(*cta, presenter_->ctaComponent());
    if (mainStack_) veltroui::StackViews::addSpacerView(*mainStack_, platform::Color::clear(), kDashboardCTASpacer);
    addBillingCardHeader();
    addBillingCard();
    if (mainStack_) veltroui::StackViews::addSpacerView(*mainStack_, platform::Color::clear(), kDashboardBillSpacer);
    addDevicesHeader();
    // Once every line was asked for, the full list replaces the single card and the load-more card
    // is not offered again.
    if (presenter_->loadedAllDevices()) {
        addSubscriberCards();
    } else {
        addSubscriberCard();
        const auto& lines = presenter_->subscribersList();
        // An unknown role differs from device_user and so passes the test. With one line, or no
        // list, there is nothing more to load: a list of 1 shows no card, a list of 2 does.
        if (presenter_->userRole() != AccountRoleType::device_user && lines && lines->size() > 1) showLoadMoreCard();
    }
    addFamilyLineItem();
    // Comes last so that the layout takes in every section added above.
    layoutScreen();
}

void DashboardViewBuilder::addHeader(const char* titleKey, const std::shared_ptr<rizirara::ActionListItem>& row,
                                     HeaderAction action) {
    auto header = std::dynamic_pointer_cast<LabelButtonView>(Utils::getViewFromNib(LabelButtonView::kNibName));
    if (!header) return;
    if (auto title = header->title()) {
        title->setAttributedText(
            dashboardText(getLocalizedString(titleKey), ornamentable::FontStyle::H4, platform::FontWeight::semibold));
    }
    if (auto button = header->button()) {
        // Without an item for the user's role the section keeps its title and loses only its
        // button.
        if (row) {
            button->setTitle(row->itemTitle);
            // The server names the image; one the application does not hold leaves the button without one.
            button->setImage(platform::Image::namedIfPresent(row->itemImage));
            // The tap carries no item: the presenter's method is called without arguments, and the
            // row here only supplies the button's look.
            button->addAction(platform::ControlEvent::touchUpInside,
                              dashboardTap(presenter_, action == HeaderAction::viewBill
                                                           ? &DashboardPresenter::viewMyBillTapped
                                                           : &DashboardPresenter::addNewDeviceTapped));
        } else {
            button->setHidden(true);
        }
    }
    if (mainStack_) veltroui::StackViews::addOptionalArrangedSubview(*mainStack_, header);
}

void DashboardViewBuilder::addBillingCardHeader() {
    addHeader("Dashboard.Yourbill", presenter_->getViewBillItem(), HeaderAction::viewBill);
}

void DashboardViewBuilder::addDevicesHeader() {
    addHeader("Dashboard.Yourdevices", presenter_->getAddDeviceHeaderItem(), HeaderAction::addDevice);
}

void DashboardViewBuilder::addBillingCard() {
    if (mainStack_) veltroui::StackViews::addOptionalArrangedSubview(*mainStack_, presenter_->billingCard());
}

void DashboardViewBuilder::addSubscriberCard() {
    if (mainStack_) veltroui::StackViews::addOptionalArrangedSubview(*mainStack_, presenter_->subscriberCard());
}

void DashboardViewBuilder::addSubscriberCards() {
    const auto& cards = presenter_->subscriberCards();
    // An unset list, unlike an empty one, must not be dereferenced; both leave the section without
    // cards.
    if (!cards || !mainStack_) return;
    for (const auto& card : *cards) veltroui::StackViews::addOptionalArrangedSubview(*mainStack_, card);
}

void DashboardViewBuilder::addFamilyLineItem() {
    const auto family = presenter_->getAddFamilyItem();
    // Two ways to end up without a row: the presenter has no item for this role, or the item
    // yields no row. Either one leaves the card out altogether.
    const auto row = family ? ActionListItemRow::createActionListItem(*family) : nullptr;
    if (!row) return;
    ApplicationListRowCells::registerAll();
    auto cell = std::dynamic_pointer_cast<ListRowTableViewCell04>(Utils::getViewFromNib(ListRowTableViewCell04::kNibName));
    if (!cell) return;
    if (auto title = cell->titleLabel()) {
        title->setText(row->title.value_or(""));
        title->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::H4, false, platform::FontWeight::semibold));
    }
    if (auto subTitle = cell->subTitleLabel()) {
        subTitle->setText(row->subTitle.value_or(""));
        subTitle->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, false, platform::FontWeight::light));
    }
    if (auto icon = cell->iconImage()) {
        const auto& name = row->imageName;
        // A missing name and an empty one are treated alike: both give the default icon, while a
        // name such as "abc" is looked up as it stands.
        icon->setImage(platform::Image::named(name && !name->empty() ? *name : kDashboardFamilyDefaultImage));
    }
    if (auto accessory = cell->accessoryImage()) {
        ImageViewExtensions::changeImageColorTo(*accessory, veltroui::Colors::appBlueColor());
        accessory->setHidden(false);
    }
    cell->setCustomAccessibility();
    // The card is made from the cell's content view, not from the cell, which is only a local
    // here. The tap therefore goes on the card, which stays on the page.
    auto card = veltroui::StackViews::getCardView(cell->contentView());
    if (!card) return;
    if (mainStack_) veltroui::StackViews::addOptionalArrangedSubview(*mainStack_, card);
    // Same action as the button in the devices header, so the presenter decides in one place which
    // flow opens.
    card->setTapAction(dashboardTap(presenter_, &DashboardPresenter::addNewDeviceTapped));
}

void DashboardViewBuilder::showLoadMoreCard() {
    auto loadMore = std::dynamic_pointer_cast<LabelWithImageView>(Utils::getViewFromNib(LabelWithImageView::kNibName));
    if (!loadMore) return;
    if (auto title = loadMore->titleLabel()) {
        title->setAttributedText(dashboardText(getLocalizedString("Dashboard.LoadMoreDevices"),
                                               ornamentable::FontStyle::Body1, platform::FontWeight::medium));
        // Set apart from the text, since dashboardText gives only the font.
        title->setTextColor(veltroui::Colors::appBlueColor());
    }
    if (auto image = loadMore->imageView()) image->setImage(platform::Image::named(kDashboardLoadMoreImage));
    auto tap = std::make_shared<platform::TapGestureRecognizer>();
    // The recognizer passes itself to its action, while the presenter's tap takes no argument; the
    // lambda drops it.
    tap->addAction([action = dashboardTap(presenter_, &DashboardPresenter::loadMoreDevicesTapped)](
                       platform::GestureRecognizer&) { action(); });
    loadMore->addGestureRecognizer(tap);
    loadMore->setPadding(LabelWithImageView::Padding::topbottom);
    loadMore->setCustomAccessibility();
    // Handed over before the stack is tested, so the presenter has the view even when no page can
    // show it. Each rebuild that offers the card replaces the earlier view with the new one.
    presenter_->setLoadallDevicesButton(loadMore);
    if (!mainStack_) return;
    veltroui::StackViews::addOptionalArrangedSubview(*mainStack_, veltroui::StackViews::getCardView(loadMore));
}

// --- The call-to-action card -------------------------------------------------------

void DashboardViewBuilder::createCTA(const rizirara::ActionListItem& calltoAction,
                                     const std::optional<CTAComponent>& ctaComponent) {
    // This stack is used only for a first banner. When the presenter already holds one, buildCTA
    // works on that and this one is dropped on return.
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setDistribution(platform::StackView::Distribution::equalSpacing);
    veltroui::StackViews::addSpacerView(*stack, platform::Color::clear(), kDashboardCTASpacer);
    buildCTA(calltoAction, stack, ctaComponent);
}

void DashboardViewBuilder::buildCTA(const rizirara::ActionListItem& ctaItem,
                                    const std::shared_ptr<platform::StackView>& ctaStack,
                                    const std::optional<CTAComponent>& ctaComponent) {
    if (!presenter_) return;
    // The presenter's stack tells a first banner from a returning one. The first is built, stored
    // and revealed with an animation; a returning one is inserted at once.
    auto kept = presenter_->ctaView();
    if (!kept) {
        // The null cell asks for a new one, as no earlier banner exists whose cell could be
        // reused.
        auto card = ctaComponent ? getTargettedCTACard(nullptr, ctaItem, *ctaComponent) : getRegularCTACard(ctaItem);
        veltroui::StackViews::addOptionalArrangedSubview(*ctaStack, card);
        veltroui::StackViews::addSpacerView(*ctaStack, platform::Color::clear(), kDashboardCTASpacer);
        presenter_->setCtaView(ctaStack);
        insertCTAIntoMainStack(ctaStack);
        return;
    }
    // A banner already on the page is left untouched, so a repeated call neither inserts it twice
    // nor applies a new component to it.
    if (!mainStack_ || dashboardStackHolds(*mainStack_, kept)) return;
    if (ctaComponent) {
        // Emptied first, or the old card would stay beside the new one. The cell survives because
        // the presenter holds it, and it is wrapped in a new card. Without a component this step
        // is skipped and the stack returns with the content it has.
        veltroui::StackViews::clearStack(*kept);
        veltroui::StackViews::addOptionalArrangedSubview(
            *kept, getTargettedCTACard(presenter_->targettedCTAView(), ctaItem, *ctaComponent));
        veltroui::StackViews::addSpacerView(*kept, platform::Color::clear(), kDashboardCTASpacer);
        presenter_->setCtaView(kept);
    }
    mainStack_->insertArrangedSubview(kept, 0);
    layoutScreen();
}

void DashboardViewBuilder::insertCTAIntoMainStack(const std::shared_ptr<platform::StackView>& cta) {
    // Hidden before it is inserted and laid out, so the reveal starts from a page without the
    // banner. Showing it first would leave the animation nothing to change.
    cta->setHidden(true);
    if (mainStack_) mainStack_->insertArrangedSubview(cta, 0);
    layoutScreen();
    // The animation block holds the banner weakly, so a banner dropped in the meantime is not kept
    // alive by it.
    std::weak_ptr<platform::StackView> weak = cta;
    platform::View::animate(kDashboardCTARevealDuration, [weak] {
        if (auto stack = weak.lock()) stack->setHidden(false);
    });
}

std::shared_ptr<veltroui::CardView> DashboardViewBuilder::getRegularCTACard(const rizirara::ActionListItem& ctaItem) {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    if (!screen) return nullptr;
    return screen->createCTA(ctaItem, dashboardTap(presenter_, &DashboardPresenter::CTATap));
}

std::shared_ptr<veltroui::CardView> DashboardViewBuilder::getTargettedCTACard(
    const std::shared_ptr<veltroui::CTACell>& carrierAlertView, const rizirara::ActionListItem& ctaItem,
    const CTAComponent& ctaComponent) {
    // Template "A" is the look without a picture.
    const std::optional<std::string> image =
        ctaComponent.templateID() == std::optional<std::string>("A") ? std::nullopt : ctaComponent.imageURL();
    // Uses presenter_ untested: buildCTA, which calls this, has already returned if there is none.
    auto screen = presenter_->viewController();
    // The picture matters only for a newly populated cell; a reused cell is taken as it is.
    auto cell = carrierAlertView ? carrierAlertView : (screen ? screen->populateCTAView(ctaItem, image) : nullptr);
    if (cell) {
        // A text the component lacks leaves the label's current one. With a title and no subtitle,
        // only the title changes, and the second label keeps what it showed before. Colours below
        // follow the same rule.
        if (auto title = cell->titleLabel()) title->setText(ctaComponent.title().value_or(title->text()));
        if (auto text = cell->textLabel()) text->setText(ctaComponent.subTitle().value_or(text->text()));
        if (const auto& style = ctaComponent.style()) {
            if (auto title = cell->titleLabel(); title && style->titleColor()) {
                title->setTextColor(veltroui::Colors::hexString(*style->titleColor(), 1.0));
            }
            if (auto text = cell->textLabel(); text && style->subTitleColor()) {
                text->setTextColor(veltroui::Colors::hexString(*style->subTitleColor(), 1.0));
            }
            // The component's accessoryImageColor has nothing to colour: the banner cell draws no
            // arrow here, since the whole card is what a person clicks and this desktop's image
            // views draw a picture in its own colours, so a tinted arrow would not show the tint.
        }
    }
    // Stored even when null, so the presenter does not go on holding an earlier cell and the next
    // call asks the screen for a new one.
    presenter_->setTargettedCTAView(cell);
    if (!cell) return nullptr;
    // The card's ground shows through the cell, as on the regular card: the
    // cell's own white would cover the component's background colour.
    cell->setBackgroundColor(std::nullopt);
    auto card = veltroui::StackViews::getCardView(cell);
    if (!card) return nullptr;
    if (const auto& style = ctaComponent.style(); style && style->backgroundColor()) {
        if (auto background = card->backgroundView()) {
            background->setBackgroundColor(veltroui::Colors::hexString(*style->backgroundColor(), 1.0));
        }
    }
    // Set at every call, since the card is new each time even when the cell inside is reused.
    card->setTapAction(dashboardTap(presenter_, &DashboardPresenter::CTATap));
    return card;
}

void DashboardViewBuilder::removeCTA() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    // Takes the stack from the screen, not from mainStack_, so the banner can be removed by a
    // builder made before the view was loaded.
    auto page = screen && screen->isViewLoaded() ? screen->stackView() : nullptr;
    if (!page) return;
    auto kept = presenter_->ctaView();
    // With no banner, or one that is not on the page, nothing changes and no layout is run.
    if (!kept || !dashboardStackHolds(*page, kept)) return;
    page->removeArrangedSubview(kept);
    // Taken out of the subviews too, because dashboardStackHolds searches those: a banner left
    // among them would count as present and buildCTA would not insert it again. The presenter
    // still holds the stack, so a later build can bring it back.
    kept->removeFromSuperview();
    layoutScreen();
}

} // namespace veltro
