#pragma once

#include "CorvanaApp/Veltro/Presentation/Shop/Views/SizedCollectionView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Geometry.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Label;
}

namespace veltro {

class DeviceTypeCollectionViewDelegate;

// The Shop tab's strip of device-type titles (nib "DeviceTypeCollectionView"):
// the selected title sits on a pill; a tap slides the pill over to the tapped
// title and, once it is there, tells the delegate. Up to four titles share the
// screen's width; more are reached by scrolling the strip sideways.
class DeviceTypeCollectionView : public SizedCollectionView,
                                 public platform::CollectionViewDataSource,
                                 public platform::CollectionViewDelegate {
public:
    static constexpr const char* kNibName = "DeviceTypeCollectionView";
    static constexpr const char* cellID = "DeviceTypeCell";
    static constexpr double kHeight = 35;
    // Below the titles, room for the strip's sideways scroll bar: a strip
    // that scrolls never has its bar drawn over its titles.
    static constexpr double kBarRoom = 10;
    static constexpr double kStripHeight = kHeight + kBarRoom;
    static constexpr double kSideInset = 15;
    static constexpr double kSlideDuration = 0.4;
    static constexpr double kOverlayAlpha = 0.3;

    DeviceTypeCollectionView();
    static void registerNib();

    std::shared_ptr<DeviceTypeCollectionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<DeviceTypeCollectionViewDelegate>& delegate) { delegate_ = delegate; }
    const std::vector<std::string>& deviceTypes() const { return deviceTypes_; }
    const platform::IndexPath& selectedIndex() const { return selectedIndex_; }
    const std::optional<platform::IndexPath>& previousSelectedIndex() const { return previousSelectedIndex_; }
    // Puts the pill on that item at once (no slide, the delegate is not told).
    void setSelectedIndex(const platform::IndexPath& indexPath);
    // New titles; the selection stays on the same position.
    virtual void populateCollectionView(const std::vector<std::string>& deviceTypes);

    // An item's size for `count` titles on a screen `screenWidth` wide.
    static platform::Size itemSize(double screenWidth, std::size_t count);
    // The width of the item at `index` of the titles shown: the first four
    // share what itemSize gives them all by the length of their titles, so
    // that a long title ("Puntos de acceso") takes the room a short one
    // leaves rather than running past the screen's edge.
    double itemWidthAt(double screenWidth, std::size_t index) const;
    // The label of an item's cell (none before the cell was set up).
    static std::shared_ptr<platform::Label> labelOf(platform::CollectionViewCell& cell);

    void awakeFromNib() override;

    int numberOfItemsInSection(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collection,
                                                                const platform::IndexPath& indexPath) override;
    std::optional<platform::Size> sizeForItemAt(platform::CollectionView& collection,
                                                const platform::IndexPath& indexPath) override;
    void didSelectItemAt(platform::CollectionView& collection, const platform::IndexPath& indexPath) override;

protected:
    double collectionHeight(double width) const override;

private:
    // The one section's insets: the strip's titles start and end 15 points
    // from its sides. The layout adds the scroll bar's room below them.
    static constexpr platform::EdgeInsets sectionInsets{0, kSideInset, 0, kSideInset};

    static platform::CollectionViewFlowLayout stripLayout();
    void setup(platform::CollectionViewCell& cell, int index);
    void animate(std::function<void()> completion);
    void spreadItems();

    std::weak_ptr<DeviceTypeCollectionViewDelegate> delegate_;
    std::vector<std::string> deviceTypes_;
    platform::IndexPath selectedIndex_{0, 0};
    std::optional<platform::IndexPath> previousSelectedIndex_;
};

} // namespace veltro
