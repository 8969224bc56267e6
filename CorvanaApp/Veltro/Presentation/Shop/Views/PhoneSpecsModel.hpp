#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <string>

namespace veltro {

// The values of one device row of the phone wall.
struct PhoneSpecsFields {
    // The id of the device's default sales item: what the sales flow goes on with.
    std::string itemID;
    // The device's position in the server's list, from 0: the "featured" order.
    int featuredIndex = 0;
    // The picture's path on the content server; "" when the content has none.
    std::string phoneImageName{};
    std::string phoneTitle;
    // Not a finite number when the content's rating is not one: the row shows no stars.
    double rating = 0;
    std::string dueMonthlyText{};
    double dueMonthlyPrice = 0;
    // The two prices before offers keep the spelling `Strickthrough`
    // with a c before the k, as the phone cell's labels of the same names do.
    double dueMonthlyStrickthroughPrice = 0;
    std::string dueTodayText{};
    double dueTodayPrice = 0;
    double dueTodayStrickthroughPrice = 0;
    // True when the device has no offer to advertise.
    bool hidePromotion = true;
    std::string promotionText{};
    std::string placeholderImage{};
};

// One device of the phone wall as its row shows it, with the values the wall
// sorts by. Plain values as given, nothing rounded or derived; every device
// row has the same kit id "" (rows differ by `itemID`), the action SELF and
// the phone specifications cell.
class PhoneSpecsModel : public veltroui::ListRowItem, public PhoneSpecsFields {
public:
    // Made from the named fields, not fourteen arguments in a row: with four
    // prices of one type side by side, two swapped amounts would still compile.
    explicit PhoneSpecsModel(PhoneSpecsFields values);
    static std::shared_ptr<PhoneSpecsModel> make(PhoneSpecsFields values);
};

} // namespace veltro
