#pragma once

#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/ReusePool.hpp"
#include "Platform/UI/ScrollView.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class CollectionView;

// Item sizes and spacing of a flow layout: items fill rows left to right and
// wrap (vertical scrolling), or stay on one row (horizontal scrolling).
struct CollectionViewFlowLayout {
    enum class ScrollDirection { vertical, horizontal };
    Size itemSize{50.0, 50.0};
    double minimumLineSpacing = 10.0;
    double minimumInteritemSpacing = 10.0;
    EdgeInsets sectionInset;
    ScrollDirection scrollDirection = ScrollDirection::vertical;
};

// A layout that works out the flow values from the collection view as it is
// now (its frame), each time the items are laid out.
class CollectionViewLayout {
public:
    virtual ~CollectionViewLayout() = default;
    virtual CollectionViewFlowLayout prepare(const CollectionView& collectionView) = 0;
};

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItemsInSection(CollectionView&, int section) = 0;
    virtual std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView&, const IndexPath&) = 0;
};

class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;
    virtual std::optional<Size> sizeForItemAt(CollectionView&, const IndexPath&) { return std::nullopt; }
    virtual bool shouldSelectItemAt(CollectionView&, const IndexPath&) { return true; }
    virtual void didSelectItemAt(CollectionView&, const IndexPath&) {}
    virtual void didDeselectItemAt(CollectionView&, const IndexPath&) {}
};

// A grid of items laid out by a flow layout. Every item has a cell.
class CollectionView : public ScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<CollectionViewCell>()>;

    struct Item {
        IndexPath indexPath;
        Rect frame;
        std::shared_ptr<CollectionViewCell> cell;
    };

    explicit CollectionView(Rect frame = {}, CollectionViewFlowLayout layout = {});

    void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource);
    void setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate);
    std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    std::shared_ptr<CollectionViewDelegate> delegate() const { return delegate_.lock(); }

    const CollectionViewFlowLayout& layout() const { return layout_; }
    // Fixed flow values; a layout object set before is dropped.
    void setLayout(CollectionViewFlowLayout layout);
    // A layout object in place of fixed values (none: the values stay as they are).
    std::shared_ptr<CollectionViewLayout> collectionViewLayout() const { return layoutObject_; }
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout);
    // Lays the items out again (after the frame changed).
    void invalidateLayout() { layoutItems(); }

    void registerCell(const std::string& identifier, CellFactory factory);
    void registerNib(const std::string& nibName, const std::string& identifier);
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& identifier, const IndexPath& = {});

    void reloadData();
    void reloadItems(const std::vector<IndexPath>& indexPaths);
    int numberOfSections() const { return static_cast<int>(counts_.size()); }
    int numberOfItems(int section) const;
    std::shared_ptr<CollectionViewCell> cellForItem(const IndexPath& indexPath) const;
    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells() const;
    const std::vector<Item>& items() const { return items_; }

    void selectItem(std::optional<IndexPath> indexPath);
    // Scrolls sideways so that the item stands in the middle of the room the
    // view shows it through, as far as the content scrolls. The item stays the
    // view's scroll target until the person scrolls or the data is reloaded:
    // a window whose cells are drawn wider than laid out places it again by
    // what it draws, each time it lays the view out.
    void scrollToItemCentredHorizontally(const IndexPath& indexPath);
    std::optional<IndexPath> scrollTarget() const { return scrollTarget_; }
    void clearScrollTarget() { scrollTarget_.reset(); }
    std::vector<IndexPath> indexPathsForSelectedItems() const { return selected_; }
    bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool allows);
    // A user's tap on an item.
    bool userSelectItem(const IndexPath& indexPath);
    // Whether a person's tap on the item would select it: selection allowed,
    // its cell shown and taking touches, and the delegate agreeing.
    bool userCanSelectItem(const IndexPath& indexPath);

protected:
    double contentHeight(double width) const override;

private:
    void layoutItems();

    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::weak_ptr<CollectionViewDelegate> delegate_;
    CollectionViewFlowLayout layout_;
    std::shared_ptr<CollectionViewLayout> layoutObject_;
    void recycle(const std::shared_ptr<CollectionViewCell>& cell);

    ReusePool<CollectionViewCell> pool_;
    std::vector<int> counts_;
    std::vector<Item> items_;
    std::vector<IndexPath> selected_;
    std::optional<IndexPath> scrollTarget_;
    bool allowsSelection_ = true;
    Size total_;
};

} // namespace platform
