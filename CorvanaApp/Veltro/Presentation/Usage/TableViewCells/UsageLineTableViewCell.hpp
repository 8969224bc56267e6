#pragma once

#include "CorvanaApp/Carrier/Presentation/Utils/ExpandableCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>
#include <optional>

namespace platform {
class ImageView;
class Label;
class StackView;
} // namespace platform

namespace veltro {

class ExpandedTableView;
class ExpandingView;
class ListRowTableViewManager;
class UsageItemViewModel;

// A usage card of the Usage tab: the category's title and status icon, its
// first usage line and, when the card has detail rows, an arrow. A tap opens
// the card in place over an inner table of its lines (and closes it again);
// the card's item keeps the state, so a reused cell shows its new item's.
class UsageLineTableViewCell : public veltroui::ListRowTableViewCell, public ExpandableCell {
public:
    static constexpr const char* kIconMessageNib = "UsageIconMessageTableViewCell";

    UsageLineTableViewCell();

    // The inner table's manager, made with the cell; `tableViewManager` reads
    // the same one, as the expandable cell's protocol names it.
    std::shared_ptr<ListRowTableViewManager> usageLandingTableViewManager() const {
        return usageLandingTableViewManager_;
    }
    std::shared_ptr<ListRowTableViewManager> tableViewManager() const { return usageLandingTableViewManager_; }
    std::shared_ptr<platform::StackView> clickableView() const { return clickableView_; }
    std::shared_ptr<ExpandingView> expandableView() const override { return expandableView_; }
    std::shared_ptr<platform::Label> headLabel() const { return headLabel_; }
    std::shared_ptr<platform::Label> lineItemLabel() const { return lineItemLabel_; }
    std::shared_ptr<platform::Label> usageStatistics() const { return usageStatistics_; }
    std::shared_ptr<platform::Label> usageUnitOfMeasure() const { return usageUnitOfMeasure_; }
    std::shared_ptr<platform::ImageView> warningImage() const { return warningImage_; }
    std::shared_ptr<platform::ImageView> criticalImage() const { return criticalImage_; }
    std::shared_ptr<platform::ImageView> statusOKImage() const { return statusOKImage_; }
    std::shared_ptr<platform::ImageView> accessoryImage() const { return accessoryImage_; }
    std::shared_ptr<ExpandedTableView> tableView() const { return tableView_; }
    std::optional<bool> isShared() const { return isShared_; }
    bool allowExpand() const { return allowExpand_; }
    std::shared_ptr<UsageItemViewModel> usageItemView() const { return usageItemView_; }

    std::function<void()> willExpandViewAccessoryCallback() const override;
    std::function<void()> willCollapseViewAccessoryCallback() const override;
    // The up arrow; reports the opening first.
    virtual void expandViewAccessoryUpdate();
    virtual void collapseViewAccessoryUpdate();
    virtual void setupDefaults();
    // The tap on the summary: opens or closes the card when it has detail.
    virtual void ToggleCellState();
    virtual void setupCells();
    virtual void registerCell(const std::string& nibName, const std::string& reuseID);
    virtual void reportAnalyticsForSectionExpansion();
    virtual void setCustomAccessibility();
    virtual void resetAccessibilityOnToggle();
    void showOpenState();

    void awakeFromNib() override;
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;

protected:
    std::shared_ptr<platform::TableViewCell> expandableCellView() override;

private:
    void handleInitialExpandCollapse();
    // Opens or closes the card; the screen reader moves with it only when the
    // person toggled it (a card shown as its item left it moves nothing).
    void toggleCell(bool byPerson);
    std::weak_ptr<UsageLineTableViewCell> weakSelf();

    std::shared_ptr<ListRowTableViewManager> usageLandingTableViewManager_;
    std::shared_ptr<platform::StackView> clickableView_;
    std::shared_ptr<ExpandingView> expandableView_;
    std::shared_ptr<platform::Label> headLabel_;
    std::shared_ptr<platform::Label> lineItemLabel_;
    std::shared_ptr<platform::Label> usageStatistics_;
    std::shared_ptr<platform::Label> usageUnitOfMeasure_;
    std::shared_ptr<platform::ImageView> warningImage_;
    std::shared_ptr<platform::ImageView> criticalImage_;
    std::shared_ptr<platform::ImageView> statusOKImage_;
    std::shared_ptr<platform::ImageView> accessoryImage_;
    std::shared_ptr<ExpandedTableView> tableView_;
    std::optional<bool> isShared_ = false;
    bool allowExpand_ = true;
    std::shared_ptr<UsageItemViewModel> usageItemView_;
};

} // namespace veltro
