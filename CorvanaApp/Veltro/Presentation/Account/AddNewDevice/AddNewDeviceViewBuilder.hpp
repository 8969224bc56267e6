#pragma once

#include <memory>
#include <vector>

namespace veltro {

class AddDeviceViewModel;
class AddNewDeviceCollectionView;
class AddNewDevicePresenter;

// Puts the grid of kinds into the add-a-device sheet. The grid is loaded once
// per builder; every build replaces what the sheet's stack held.
class AddNewDeviceViewBuilder {
public:
    // The presenter keeps its builder, so the builder reaches it weakly.
    explicit AddNewDeviceViewBuilder(const std::shared_ptr<AddNewDevicePresenter>& presenter);
    virtual ~AddNewDeviceViewBuilder() = default;

    std::shared_ptr<AddNewDeviceCollectionView> collectionView() const { return collectionView_; }

    // The grid showing these kinds, alone in the sheet's stack, its taps going
    // to the presenter. Without the sheet, its stack or the grid: an internal
    // error, and nothing is added.
    virtual void build(const std::vector<std::shared_ptr<const AddDeviceViewModel>>& deviceTypes);

private:
    std::weak_ptr<AddNewDevicePresenter> presenter_;
    std::shared_ptr<AddNewDeviceCollectionView> collectionView_;
};

} // namespace veltro
