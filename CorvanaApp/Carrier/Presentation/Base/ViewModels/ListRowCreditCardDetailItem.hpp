#pragma once

#include "Platform/UI/Image.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class FuturePayment;
class PaymentMethodEntity;
}

namespace veltro {

// Display variant of a wallet row; nothing reads it yet.
enum class creditcardcellStyle { EXPIRYHIDDEN, RED, NONE };

// A stored card or bank account as a wallet row, with its expanded state and
// the closures of its buttons. The wallet's card cell takes one in its
// list-row form, but no screen builds one yet: the payment screens fill that
// cell from the payment method directly.
class ListRowCreditCardDetailItem : public veltroui::ListRowItem {
public:
    using Block = std::function<void()>;

    struct Params {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> subTitle{};
        std::optional<std::string> subText{};  // accepted, not kept
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<creditcardcellStyle> creditCardCellStyle{};
        std::optional<std::string> titleLabel{};
        std::optional<platform::Image> paymentImage{};
        std::optional<std::string> cardLastFour{};
        std::optional<std::string> expirationDate{};
        std::optional<std::string> primaryLabel{};
        std::optional<bool> primary{};
        std::optional<bool> autoPay{};
        std::optional<rizirara::PaymentType> paymentType{};
        std::optional<std::string> methodId{};
        std::optional<rizirara::CardType> creditCardType{};
        std::shared_ptr<rizirara::PaymentMethodEntity> modelData{};
        std::shared_ptr<rizirara::FuturePayment> futurePaymentData{};
        std::optional<std::string> nickname{};
        std::optional<std::string> zipcode{};
        std::optional<bool> pinlessDebit{};
        bool expanded = false;
        Block warningBlock{};
        Block removeBtnClickedBlock{};
        Block saveBtnClickedBlock{};
        Block collapseAllCells{};
    };

    explicit ListRowCreditCardDetailItem(Params params);
    static std::shared_ptr<ListRowCreditCardDetailItem> make(Params params) {
        return std::make_shared<ListRowCreditCardDetailItem>(std::move(params));
    }

    std::optional<std::vector<veltroui::ListRowSection>> listItems;
    std::optional<std::string> titleLabel;
    std::optional<platform::Image> paymentImage;
    std::optional<std::string> cardLastFour;
    std::optional<std::string> expirationDate;
    std::optional<std::string> primaryLabel;
    std::optional<bool> primary;
    std::optional<bool> autoPay;
    std::optional<rizirara::PaymentType> paymentType;
    std::optional<std::string> methodId;
    std::optional<rizirara::CardType> creditCardType;
    std::shared_ptr<rizirara::PaymentMethodEntity> modelData;
    std::shared_ptr<rizirara::FuturePayment> futurePaymentData;
    std::optional<std::string> nickname;
    std::optional<std::string> zipcode;
    std::optional<bool> pinlessDebit;
    bool expanded = false;
    Block warningBlock;
    Block removeBtnClickedBlock;
    Block saveBtnClickedBlock;
    Block collapseAllCells;
    std::optional<creditcardcellStyle> creditCardCellStyle;
};

} // namespace veltro
