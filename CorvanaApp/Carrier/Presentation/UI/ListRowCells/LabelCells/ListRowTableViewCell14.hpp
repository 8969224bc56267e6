#pragma once

#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ornamentable {
class StyledLabel;
}

namespace veltro {

class ListrowAppointmentdetailItem;

// Hears which choice button of an appointment row was tapped.
class ListRowCell14ViewDelegate {
public:
    virtual ~ListRowCell14ViewDelegate() = default;
    virtual void selectedID(const platform::IndexPath& indexpath,
                            const std::shared_ptr<veltroui::ListRowItem>& item) = 0;
};

// A title over a row of pill-shaped choice buttons (appointment days or
// times), one per text of its row. The row's default choice is drawn selected
// and wider than the others, in the middle of the row as far as the row
// scrolls; every tap goes to the delegate.
class ListRowTableViewCell14 : public veltroui::ListRowTableViewCell,
                               public platform::CollectionViewDataSource,
                               public platform::CollectionViewDelegate,
                               public platform::ScrollViewDelegate {
public:
    static constexpr const char* kNibName = "ListRowTableViewCell14";
    static constexpr double kButtonHeight = 40.0;
    static constexpr double kSelectedWidthFactor = 1.3;

    ListRowTableViewCell14();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::CollectionView> collectionView() const { return collectionView_; }
    std::shared_ptr<ListRowCell14ViewDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<ListRowCell14ViewDelegate>& delegate) { delegate_ = delegate; }
    // The item, its choices and the default and tapped choices have getters
    // alone: configure() and a tap set them together with what the buttons
    // draw, and one set from outside would report a tap with another row's
    // item or leave the wide button apart from the choice told as chosen.
    // The outlets are read-only for the same reason as every cell's here:
    // the cell builds its views itself (layout is code).
    std::shared_ptr<ListrowAppointmentdetailItem> listRowItem() const { return listRowItem_; }
    const std::optional<std::vector<std::string>>& datesArray() const { return datesArray_; }
    std::optional<platform::IndexPath> initialIndexPath() const { return initialIndexPath_; }
    std::optional<platform::IndexPath> selectedIndexPath() const { return selectedIndexPath_; }

    // Draws the row's default choice selected, once per configuration, and
    // brings it to the middle of the row once the row's room is known.
    virtual void setDefaultSelection();

    // An appointment row: its title, its choices and its default choice; other rows change nothing.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void awakeFromNib() override;
    void prepareForReuse() override;

    int numberOfItemsInSection(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& view,
                                                                const platform::IndexPath& indexPath) override;
    bool shouldSelectItemAt(platform::CollectionView&, const platform::IndexPath&) override { return true; }
    void didSelectItemAt(platform::CollectionView&, const platform::IndexPath& indexPath) override;
    // A third of the screen's width less the insets, the selected one wider.
    std::optional<platform::Size> sizeForItemAt(platform::CollectionView&, const platform::IndexPath& indexPath) override;
    // The window gave the row its room: a default still waiting is centred now.
    void scrollViewDidChangeVisibleSize(platform::ScrollView&) override;

private:
    // Buttons that share the row's width, and the insets of its one section.
    // Constants: nothing changes them once the cell is made.
    static constexpr double itemsPerRow = 3.0;
    static constexpr platform::EdgeInsets sectionInsets{10, 15, 10, 15};

    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::CollectionView> collectionView_;
    std::weak_ptr<ListRowCell14ViewDelegate> delegate_;
    std::shared_ptr<ListrowAppointmentdetailItem> listRowItem_;
    std::optional<std::vector<std::string>> datesArray_;
    std::optional<platform::IndexPath> initialIndexPath_;
    std::optional<platform::IndexPath> selectedIndexPath_;
    bool awake_ = false;
    // The default choice waits to be centred until the row has its room.
    bool centrePending_ = false;

    void centreDefault();
};

} // namespace veltro
