#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

namespace rizirara {

DynamicMessageText::DisplayableItem::DisplayableItem(std::optional<std::string> label1,
                                                     std::optional<std::string> label2,
                                                     std::optional<std::string> text, std::optional<ButtonType> type,
                                                     std::optional<std::string> description, std::string value)
    : label1(std::move(label1)),
      label2(std::move(label2)),
      text(std::move(text)),
      type(type),
      description(std::move(description)),
      value(std::move(value)) {}

DynamicMessageText::DisplayableItem::DisplayableItem(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    label1 = container.decodeIfPresent<std::string>("label1");
    label2 = container.decodeIfPresent<std::string>("label2");
    text = container.decodeIfPresent<std::string>("text");
    type = container.decodeIfPresent<ButtonType>("type");
    description = container.decodeIfPresent<std::string>("description");
    value = container.decode<std::string>("value");
}

DynamicMessageText::DataPass::DataPass(std::int64_t formID, std::string title,
                                       std::optional<std::string> actionButtonTitle,
                                       std::optional<std::string> cancelButtonTitle,
                                       std::optional<std::string> continueButtonTitle,
                                       std::vector<DisplayableItem> items)
    : formID(formID),
      title(std::move(title)),
      actionButtonTitle(std::move(actionButtonTitle)),
      cancelButtonTitle(std::move(cancelButtonTitle)),
      continueButtonTitle(std::move(continueButtonTitle)),
      items(std::move(items)) {}

DynamicMessageText::DataPass::DataPass(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    formID = container.decode<std::int64_t>("Form_ID");
    title = container.decode<std::string>("title");
    actionButtonTitle = container.decodeIfPresent<std::string>("action_button_title");
    cancelButtonTitle = container.decodeIfPresent<std::string>("cancel_button_title");
    continueButtonTitle = container.decodeIfPresent<std::string>("continue_button_title");
    items = container.decode<std::vector<DisplayableItem>>("items");
}

DynamicMessageText::MessageData::MessageData(std::int64_t automatonID, DataPass datapass)
    : automatonID(automatonID), datapass(std::move(datapass)) {}

DynamicMessageText::MessageData::MessageData(const veltro::Decoder& decoder)
    : automatonID(decoder.container().decode<std::int64_t>("automatonID")),
      datapass(decoder.container().decode<DataPass>("datapass")) {}

DynamicMessageText::DynamicMessageText(const veltro::Decoder& decoder)
    : data(decoder.container().decode<MessageData>("data")) {}

} // namespace rizirara
