#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItem.hpp"
#include "Platform/UI/Image.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace veltro {

// The payment row of the checkout as a text-field list row (shown by
// UpgradePaymentInformationCell): the card's name, image, expiry and billing
// address, with the security code as the row's edited value (number pad,
// starting empty). Made only through its own arguments. No screen makes one
// yet: the checkout summary and the lease payoff fill the cell's views
// themselves and never configure it with an item, so neither this item nor
// the cell's configure() is reached from a screen.
class UpgradePaymentInformationRowItem : public ListRowTextFieldItem {
public:
    static constexpr int kNumberPad = 4;

    struct Arguments {
        std::string id;
        std::string title{};
        std::string cardName{};
        std::optional<platform::Image> cardImage{};
        rizirara::Action action = rizirara::Action::NONE;
        std::string expiresLabel{};
        std::optional<std::string> expiresValue;
        std::string cvvLabel{};
        std::string address{};
        std::string template_{};
        std::shared_ptr<const TextFieldValidator> textFieldValidator =
            TextFieldValidationType::make(TextFieldValidationType::Kind::None);
        std::function<void(bool)> textFieldChangedIsValid{};
        std::function<void(const std::string&)> textFieldChanged{};
        std::function<void(const std::string&)> expiresCompletion{};
    };

    explicit UpgradePaymentInformationRowItem(Arguments arguments);
    static std::shared_ptr<UpgradePaymentInformationRowItem> make(Arguments arguments);

    std::string cardName;
    std::optional<platform::Image> cardImage;
    std::string expiresLabel;
    std::optional<std::string> expiresValue;
    std::string cvvLabel;
    std::string address;
    // Keeps the text it is given as cachedExpiresValue(), then hands it to the
    // callback given at creation, if any.
    std::function<void(const std::string&)> expiresCompletion;
    // The last text given to expiresCompletion.
    const std::optional<std::string>& cachedExpiresValue() const { return *cachedExpiresValue_; }
    void setCachedExpiresValue(std::optional<std::string> value) { *cachedExpiresValue_ = std::move(value); }

private:
    // Shared with expiresCompletion, which may outlive the item.
    std::shared_ptr<std::optional<std::string>> cachedExpiresValue_ = std::make_shared<std::optional<std::string>>();
};

} // namespace veltro
