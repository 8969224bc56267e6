#pragma once

#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class DeviceListEntity;
class DevicesContentEntity;
}

namespace veltro {

class PhoneSpecsModel;
class PhoneWallFilterView;
class PhoneWallPresenter;

// Builds the phone wall from its presenter's loads: one PhoneSpecsModel per
// offered device in the server's order, the filter and sort bar with its two
// choice sheets, and the wall's one table section (a spacer and the device
// rows, or the empty-wall row). A sort only reorders the rows built; a filter
// has the presenter load again. Sorts are stable and never compare a rating
// that is no number: unrated devices follow the rated ones.
class PhoneWallViewBuilder : public std::enable_shared_from_this<PhoneWallViewBuilder> {
public:
    using Sorting = rizirara::ShopComponentsEntity::Sorting;

    // The builder reaches its presenter weakly: the presenter owns it.
    explicit PhoneWallViewBuilder(std::weak_ptr<PhoneWallPresenter> presenter);

    // The devices of the wall in display order.
    std::vector<std::shared_ptr<PhoneSpecsModel>> phoneSpecsViewModel;
    // The bar, loaded from its nib on first use and kept (also when there was
    // none). No setter: the bar's buttons are wired to this builder's sheets
    // when it is made, so a bar set from outside would carry buttons that open
    // nothing.
    std::shared_ptr<PhoneWallFilterView> filterSortView();

    // One model per device, in list order; false at the first device without
    // pricing or catalogue content, or without the page content. A rating
    // that is no number does not fail the wall: that one device shows
    // without stars, since a review count the catalogue got wrong should not
    // take every phone off the shelf.
    bool createViewModel(const rizirara::DeviceListEntity& deviceList,
                         const rizirara::DevicesContentEntity& deviceDetailsList);
    // Puts the bar on the screen and fills the table.
    void build();
    void populateTableView(const std::vector<std::shared_ptr<PhoneSpecsModel>>& devices);
    // Reorders the rows by the option (the presenter's sort from then on) and shows them again.
    void sortResults(const Sorting& sortOption);
    // The choice sheets of the bar's buttons.
    void sortClicked();
    void filterClicked();
    void setFilterTitle(const std::string& filter);

private:
    std::weak_ptr<PhoneWallPresenter> presenter_;
    std::optional<std::shared_ptr<PhoneWallFilterView>> filterSortView_;
};

} // namespace veltro
