#pragma once

#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/View.hpp"

#include <memory>
#include <vector>

namespace veltro {

class AddDeviceViewModel;
class AddNewDeviceDelegate;

// The grid of the add-a-device sheet (nib "AddNewDeviceCollectionView"): a
// tile per kind of device, in the given order; a tap hands the kind to the
// delegate. Fewer tiles than fill a row stand inside side insets and spread
// across the room between them.
class AddNewDeviceCollectionView : public platform::View,
                                   public platform::CollectionViewDataSource,
                                   public platform::CollectionViewDelegate {
public:
    static constexpr const char* kNibName = "AddNewDeviceCollectionView";
    static constexpr double MAX_CELLS_PER_ROW = 4.0;
    // A tile's height over its width.
    static constexpr double ASPECT_RATIO = 1.3;
    // A tile's width over the grid's.
    static constexpr double TILE_WIDTH_RATIO = 0.22;
    static constexpr const char* cellID = "AddNewDeviceCollectionViewCell";
    static constexpr const char* kErrorImage = "veltro-fan-background";
    // The room between tiles and between rows of a full grid.
    static constexpr double kTileSpacing = 10.0;

    AddNewDeviceCollectionView();
    // Registers the grid's and the tile's nibs (again: replaces them).
    static void registerNibs();

    // The grid's collection view and its kinds have getters alone: the kinds
    // change only through populateCollectionView(), which reloads the tiles
    // with them, and the collection view is the one this view holds and is the
    // source of.
    std::shared_ptr<platform::CollectionView> collectionView() const { return collectionView_; }
    const std::vector<std::shared_ptr<const AddDeviceViewModel>>& newDevicesArray() const { return newDevicesArray_; }
    std::shared_ptr<AddNewDeviceDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<AddNewDeviceDelegate>& delegate) { delegate_ = delegate; }

    // Shows these kinds in place of the ones shown.
    virtual void populateCollectionView(const std::vector<std::shared_ptr<const AddDeviceViewModel>>& devicesOptions);

    // A tile's size in a grid `width` wide.
    static platform::Size tileSize(double width);
    // The left and right inset of `count` tiles in a grid `width` wide: 0 for
    // a full row (four or more); for two or three, the width less count + 1
    // tile widths, divided by count; a lone tile is centred (that rule would
    // leave it no room). Never below 0.
    static double sideInset(double width, std::size_t count);
    // The room between the tiles of one row: a short row spreads its tiles
    // across the room between its insets, as a flow row lays out its spare
    // room; a full row keeps kTileSpacing.
    static double tileSpacing(double width, std::size_t count);

    // The collection view's data source and delegate.
    int numberOfItemsInSection(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collection,
                                                                const platform::IndexPath& indexPath) override;
    std::optional<platform::Size> sizeForItemAt(platform::CollectionView& collection,
                                                const platform::IndexPath& indexPath) override;
    platform::EdgeInsets insetForSectionAt(platform::CollectionView& collection, int section);
    void didSelectItemAt(platform::CollectionView& collection, const platform::IndexPath& indexPath) override;

    void awakeFromNib() override;

protected:
    double contentHeight(double width) const override;
    void layoutSubviews() override;
    // Lays the tiles out for the width of what now holds the grid.
    void didMoveToSuperview() override;

private:
    double availableWidth() const;
    // Sizes the collection view to the grid's width and lays the tiles out for it.
    void fitToWidth(double width);

    std::shared_ptr<platform::CollectionView> collectionView_;
    std::vector<std::shared_ptr<const AddDeviceViewModel>> newDevicesArray_;
    std::weak_ptr<AddNewDeviceDelegate> delegate_;
};

} // namespace veltro
