#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineTableViewCell.hpp"

#include "Authentication/OAuthInteractor.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ExpandingView.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLanding/UsageItemViewModel.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"
#include "VeltroUICommon/Style/ImageNames.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"

namespace veltro {

namespace {

using Analytics = AnalyticsConstants;

constexpr double kUsageCardIconSide = 24;
constexpr const char* kUsageCardUpArrow = "ic_up_arrow";
constexpr const char* kUsageCardDownArrow = "ic_down_arrow";
constexpr const char* kCriticalIcon = "iconStatusCritical";
constexpr const char* kWarningIcon = "iconStatusWarning";
constexpr const char* kValidIcon = "iconStatusValid";

std::shared_ptr<platform::ImageView> usageCardIcon() {
    auto view = std::make_shared<platform::ImageView>();
    view->setFixedWidth(kUsageCardIconSide);
    view->setFixedHeight(kUsageCardIconSide);
    return view;
}

void showUsageCardImage(platform::ImageView& view, const std::optional<std::string>& name) {
    if (name) {
        veltroui::ImageNames::show(view, name);
    } else {
        view.setImage(std::nullopt);
    }
}

std::string usageCardHint() { return NSLocalizedAccessibilityString("Accessibility.UsageItem.Hint", "expand usage btn hint"); }

} // namespace

UsageLineTableViewCell::UsageLineTableViewCell()
    : usageLandingTableViewManager_(std::make_shared<ListRowTableViewManager>()),
      clickableView_(std::make_shared<platform::StackView>()),
      expandableView_(std::make_shared<ExpandingView>()),
      headLabel_(std::make_shared<platform::Label>()),
      lineItemLabel_(std::make_shared<platform::Label>()),
      usageStatistics_(std::make_shared<platform::Label>()),
      usageUnitOfMeasure_(std::make_shared<platform::Label>()),
      warningImage_(usageCardIcon()),
      criticalImage_(usageCardIcon()),
      statusOKImage_(usageCardIcon()),
      accessoryImage_(usageCardIcon()),
      tableView_(std::make_shared<ExpandedTableView>()) {
    stack_->setLayoutMargins(veltroui::VeltroUIConstants::CELL_EDGE_INSETS);
    clickableView_->setAxis(platform::StackView::Axis::vertical);
    clickableView_->setSpacing(4);
    clickableView_->setAccessibilityIdentifier("usageCard.summary");

    auto heading = std::make_shared<platform::StackView>();
    heading->setAxis(platform::StackView::Axis::horizontal);
    heading->setSpacing(8);
    headLabel_->setNumberOfLines(0);
    heading->addArrangedSubview(headLabel_);
    heading->addArrangedSubview(criticalImage_);
    heading->addArrangedSubview(warningImage_);
    heading->addArrangedSubview(statusOKImage_);
    heading->addArrangedSubview(accessoryImage_);

    auto figures = std::make_shared<platform::StackView>();
    figures->setAxis(platform::StackView::Axis::horizontal);
    figures->setSpacing(4);
    lineItemLabel_->setNumberOfLines(0);
    figures->addArrangedSubview(lineItemLabel_);
    figures->addArrangedSubview(usageStatistics_);
    figures->addArrangedSubview(usageUnitOfMeasure_);
    // On a wide window the figures and their unit stay together at the row's
    // end; the room goes to the line's name.
    usageStatistics_->setHugsWidth(true);
    usageUnitOfMeasure_->setHugsWidth(true);

    clickableView_->addArrangedSubview(heading);
    clickableView_->addArrangedSubview(figures);

    const auto width = platform::Screen::main()->bounds().width;
    const auto& insets = veltroui::VeltroUIConstants::CELL_EDGE_INSETS;
    tableView_->setFrame({0, 0, width - 2 * (insets.left + insets.right), 0});
    tableView_->setAccessibilityIdentifier("usageCard.lines");
    expandableView_->addSubview(tableView_);
    stack_->addArrangedSubview(clickableView_);
    stack_->addArrangedSubview(expandableView_);

    // The card: white, rounded, with a shadow, inside the row's margins. Set
    // once here, not on every layout pass: they are kept properties of the
    // content view that the window draws from, not drawn by the pass, so a pass
    // would only set the same values again.
    contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    contentView()->setCornerRadius(veltroui::VeltroUIConstants::CELL_CORNER_RADIUS);
    contentView()->setShadow(true);
    // Taps reach the summary, not the row.
    disableSelection();
}

std::weak_ptr<UsageLineTableViewCell> UsageLineTableViewCell::weakSelf() {
    return std::static_pointer_cast<UsageLineTableViewCell>(shared_from_this());
}

std::shared_ptr<platform::TableViewCell> UsageLineTableViewCell::expandableCellView() {
    return std::static_pointer_cast<platform::TableViewCell>(shared_from_this());
}

std::function<void()> UsageLineTableViewCell::willExpandViewAccessoryCallback() const {
    auto* self = const_cast<UsageLineTableViewCell*>(this);
    std::weak_ptr<UsageLineTableViewCell> weak = self->weakSelf();
    return [weak] {
        if (auto cell = weak.lock()) cell->expandViewAccessoryUpdate();
    };
}

std::function<void()> UsageLineTableViewCell::willCollapseViewAccessoryCallback() const {
    auto* self = const_cast<UsageLineTableViewCell*>(this);
    std::weak_ptr<UsageLineTableViewCell> weak = self->weakSelf();
    return [weak] {
        if (auto cell = weak.lock()) cell->collapseViewAccessoryUpdate();
    };
}

void UsageLineTableViewCell::awakeFromNib() {
    veltroui::ListRowTableViewCell::awakeFromNib();
    expandableView_->awakeFromNib();
    tableView_->awakeFromNib();
    setupDefaults();
    std::weak_ptr<UsageLineTableViewCell> weak = weakSelf();
    clickableView_->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer&) {
        if (auto cell = weak.lock()) cell->ToggleCellState();
    }));
    setupCells();
    headLabel_->setFont(veltroui::Fonts::lightXXXLarge());
    lineItemLabel_->setFont(veltroui::Fonts::lightLarge());
    usageStatistics_->setFont(veltroui::Fonts::lightXXLarge());
    usageUnitOfMeasure_->setFont(veltroui::Fonts::lightLarge());
}

void UsageLineTableViewCell::setupDefaults() {
    showUsageCardImage(*accessoryImage_, std::string(kUsageCardDownArrow));
    accessoryImage_->setTintColor(veltroui::Colors::appBlueColor());
    showUsageCardImage(*warningImage_, std::nullopt);
    showUsageCardImage(*criticalImage_, std::nullopt);
    showUsageCardImage(*statusOKImage_, std::string(kValidIcon));
}

void UsageLineTableViewCell::setupCells() { registerCell(kIconMessageNib, kIconMessageNib); }

void UsageLineTableViewCell::registerCell(const std::string& nibName, const std::string& reuseID) {
    if (tableView_) tableView_->registerNib(nibName, reuseID);
}

void UsageLineTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto card = std::dynamic_pointer_cast<UsageItemViewModel>(item);
    if (!card) return;
    usageItemView_ = card;
    headLabel_->setText(card->title.value_or(""));
    if (card->isCritical.value_or(false)) {
        showUsageCardImage(*criticalImage_, std::string(kCriticalIcon));
        showUsageCardImage(*warningImage_, std::nullopt);
        showUsageCardImage(*statusOKImage_, std::nullopt);
    } else if (card->isAWarning.value_or(false)) {
        showUsageCardImage(*criticalImage_, std::nullopt);
        showUsageCardImage(*warningImage_, std::string(kWarningIcon));
        showUsageCardImage(*statusOKImage_, std::nullopt);
    } else {
        showUsageCardImage(*criticalImage_, std::nullopt);
        showUsageCardImage(*warningImage_, std::nullopt);
        showUsageCardImage(*statusOKImage_, std::string(kValidIcon));
    }
    // An icon without an image takes no room.
    for (const auto& status : {criticalImage_, warningImage_, statusOKImage_}) status->setHidden(!status->image());
    lineItemLabel_->setText(card->lineItemLabel.value_or(""));
    usageStatistics_->setText(card->lineItemStatistics.value_or(""));
    usageUnitOfMeasure_->setText(card->lineItemUnitOfMeasure.value_or(""));
    isShared_ = card->isShared;
    usageLandingTableViewManager_->setTableView(tableView_);
    // A card without inner sections has nothing to open, whatever the cell showed before.
    const auto& inner = card->usageLineItemArray;
    allowExpand_ = inner && !inner->empty();
    // A card with nothing to open takes no click: it is only to read.
    for (const auto& recognizer : clickableView_->gestureRecognizers()) recognizer->setEnabled(allowExpand_);
    usageLandingTableViewManager_->registerTableViewCell();
    usageLandingTableViewManager_->displayActionListRow(inner.value_or(std::vector<veltroui::ListRowSection>{}), nullptr);
    accessoryImage_->setHidden(!allowExpand_);
    setNeedsLayout();
    handleInitialExpandCollapse();
    setCustomAccessibility();
    veltroui::ListRowTableViewCell::configure(item);
}

void UsageLineTableViewCell::handleInitialExpandCollapse() {
    if (!usageItemView_) return;
    if (!allowExpand_) {
        // A reused cell that showed an opened card closes for a card with nothing to open.
        if (isExpanded()) {
            expandableView_->setExpanded(false);
            setNeedsLayout();
            layoutIfNeeded();
        }
        // Closed without its callbacks: the (hidden) arrow says so for the next card.
        collapseViewAccessoryUpdate();
        accessoryImage_->setHidden(true);
        return;
    }
    if (usageItemView_->isExpanded && !isExpanded()) {
        toggleCell(false);
        expandViewAccessoryUpdate();
        setNeedsLayout();
        layoutIfNeeded();
    } else if (!usageItemView_->isExpanded && isExpanded()) {
        toggleCell(false);
        collapseViewAccessoryUpdate();
        setNeedsLayout();
        layoutIfNeeded();
    }
    showOpenState();
}

void UsageLineTableViewCell::ToggleCellState() { toggleCell(true); }

void UsageLineTableViewCell::toggleCell(bool byPerson) {
    if (!allowExpand_) return;
    // The reader goes to the opened lines, or back to the summary of a closed card.
    const auto readerGoesTo = isExpanded() ? std::static_pointer_cast<platform::View>(clickableView_)
                                           : std::static_pointer_cast<platform::View>(tableView_);
    resetAccessibilityOnToggle();
    // Only a person's tap moves the screen reader: a card that opens as its
    // page is built (one in warning) would otherwise pull the reader off
    // wherever it is while the list loads.
    if (byPerson) platform::AccessibilityNotice::postScreenChanged(readerGoesTo);
    toggle();
    showOpenState();
    // The lines were laid out while the card was closed: they lay out again at their height.
    if (isExpanded()) tableView_->reloadData();
    if (usageItemView_) usageItemView_->isExpanded = isExpanded();
}

void UsageLineTableViewCell::expandViewAccessoryUpdate() {
    reportAnalyticsForSectionExpansion();
    showUsageCardImage(*accessoryImage_, std::string(kUsageCardUpArrow));
    accessoryImage_->setTintColor(veltroui::Colors::appBlueColor());
}

void UsageLineTableViewCell::collapseViewAccessoryUpdate() {
    showUsageCardImage(*accessoryImage_, std::string(kUsageCardDownArrow));
    accessoryImage_->setTintColor(veltroui::Colors::appBlueColor());
}

void UsageLineTableViewCell::reportAnalyticsForSectionExpansion() {
    const std::string section(Analytics::KeyDefinitions::KEY_APP_SITE_SECTION);
    const std::string subsection(Analytics::KeyDefinitions::KEY_APP_SITE_SUBSECTION);
    const std::string subsubsection(Analytics::KeyDefinitions::KEY_APP_SITE_SUBSUBSECTION);
    const std::string app(Analytics::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP);
    const std::string usage(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_USAGE);
    auto& manager = AnalyticsDataManager::sharedInstance();
    manager.trackAction(std::string(Analytics::UsageConstants::PAGE_NAME_USAGE_DETAILS),
                        {{section, app},
                         {subsection, usage},
                         {subsubsection, std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_ACCOUNT_INDIVIDUAL)}});
    if (isShared_.value_or(false)) {
        const bool signedIn = OAuthInteractor().isSignedIn();
        manager.trackAction(
            std::string(Analytics::UsageConstants::PAGE_NAME_USAGE_SHARED_DETAILS),
            {{section, app},
             {subsection, usage},
             {subsubsection, std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_ACCOUNT_SHARED)},
             {std::string(Analytics::KeyDefinitions::KEY_APP_LOGGED_IN_STATUS),
              std::string(signedIn ? Analytics::ContextVariables::CONTEXT_LOGGED_IN
                                   : Analytics::ContextVariables::CONTEXT_NOT_LOGGED_IN)}});
    }
}

// Each card sets all of what a screen reader meets, whatever card the cell
// showed before: a reused cell that kept an earlier card's settings would hide
// a card's lines from the reader for good, or read a card with nothing to open
// under the earlier card's summary and "open" hint.
void UsageLineTableViewCell::setCustomAccessibility() {
    if (allowExpand_) {
        expandableView_->setAccessibilityElementsHidden(false);
        clickableView_->setIsAccessibilityElement(true);
        clickableView_->setAccessibilityLabel(headLabel_->text() + ", " + lineItemLabel_->text() + "," +
                                              usageStatistics_->text() + usageUnitOfMeasure_->text());
        clickableView_->setAccessibilityHint(usageCardHint());
        setAccessibilityElements({clickableView_, tableView_});
    } else {
        expandableView_->setAccessibilityElementsHidden(true);
        clickableView_->setIsAccessibilityElement(false);
        clickableView_->setAccessibilityLabel("");
        clickableView_->setAccessibilityHint("");
        setAccessibilityElements({});
    }
    showOpenState();
}

// Whether the card opens, and whether it is open, for a screen reader.
void UsageLineTableViewCell::showOpenState() {
    using Traits = platform::AccessibilityTraits;
    auto traits = clickableView_->accessibilityTraits() & ~(Traits::expandable | Traits::expanded);
    if (allowExpand_) traits |= Traits::expandable | (isExpanded() ? Traits::expanded : Traits::none);
    clickableView_->setAccessibilityTraits(traits);
}

void UsageLineTableViewCell::resetAccessibilityOnToggle() {
    if (isExpanded()) {
        setAccessibilityElements({clickableView_});
        clickableView_->setAccessibilityHint(usageCardHint());
    } else {
        clickableView_->setAccessibilityHint("");
        setAccessibilityElements({clickableView_, tableView_});
    }
}

} // namespace veltro
