#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
class Label;
class StackView;
class View;
} // namespace platform

namespace veltro {

// One store of a store list: name, street, city line and phone, the four
// service marks, the distance in miles, and, when the row asks, the stock
// line behind a green dot. Every configuration sets every text and mark, so a
// reused cell keeps nothing of its previous store.
class FindStoreTableViewCell : public veltroui::ListRowTableViewCell {
public:
    FindStoreTableViewCell();

    // The outlets are read-only: the constructor makes and lays them out as the
    // nib would (the dot drawn once), and a view set in one's place would not
    // be in the row.
    std::shared_ptr<platform::Label> storeName() const { return storeName_; }
    std::shared_ptr<platform::Label> streetAddress() const { return streetAddress_; }
    std::shared_ptr<platform::Label> cityStateZip() const { return cityStateZip_; }
    std::shared_ptr<platform::Label> phoneNumber() const { return phoneNumber_; }
    std::shared_ptr<platform::ImageView> sales() const { return sales_; }
    std::shared_ptr<platform::ImageView> repair() const { return repair_; }
    std::shared_ptr<platform::ImageView> spanish() const { return spanish_; }
    std::shared_ptr<platform::ImageView> payment() const { return payment_; }
    std::shared_ptr<platform::Label> distance() const { return distance_; }
    std::shared_ptr<platform::StackView> inventoryStack() const { return inventoryStack_; }
    std::shared_ptr<platform::View> circleView() const { return circleView_; }
    std::shared_ptr<ornamentable::StyledLabel> inventoryLabel() const { return inventoryLabel_; }

    // A row of another kind leaves the cell exactly as it was.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    std::shared_ptr<platform::Label> storeName_;
    std::shared_ptr<platform::Label> streetAddress_;
    std::shared_ptr<platform::Label> cityStateZip_;
    std::shared_ptr<platform::Label> phoneNumber_;
    std::shared_ptr<platform::ImageView> sales_;
    std::shared_ptr<platform::ImageView> repair_;
    std::shared_ptr<platform::ImageView> spanish_;
    std::shared_ptr<platform::ImageView> payment_;
    std::shared_ptr<platform::Label> distance_;
    std::shared_ptr<platform::StackView> inventoryStack_;
    std::shared_ptr<platform::View> circleView_;
    std::shared_ptr<ornamentable::StyledLabel> inventoryLabel_;
};

} // namespace veltro
