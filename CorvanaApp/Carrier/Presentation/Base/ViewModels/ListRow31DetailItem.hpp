#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/PaymentHistoryTableViewCellStyle.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// One past payment of the payment history, as ready-made texts: the item
// formats nothing and keeps each text exactly as given.
class ListRow31DetailItem : public veltroui::ListRowItem {
public:
    // Each of the phone's arguments is to be given; here a field not named
    // is none, the same value a caller passes for a payment without it.
    struct Params {
        std::string id{};
        std::optional<std::string> paymentDateString{};
        std::optional<std::string> paymentAmountString{};
        std::optional<std::string> paymentNickname{};
        std::optional<std::string> paymentConfirmationNumberString{};
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<PaymentHistoryTableViewCellStyle> cellstyle{};
    };

    explicit ListRow31DetailItem(Params params);
    static std::shared_ptr<ListRow31DetailItem> make(Params params) {
        return std::make_shared<ListRow31DetailItem>(std::move(params));
    }

    std::optional<std::string> paymentDateString;
    std::optional<std::string> paymentAmountString;
    std::optional<std::string> paymentNickname;
    std::optional<std::string> paymentConfirmationNumberString;
    std::optional<PaymentHistoryTableViewCellStyle> cellstyle;
};

} // namespace veltro
