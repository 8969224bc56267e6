#include "Rizirara/Domain/Chat/Entities/ChatReasonsContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

ChatReasonsContentEntity::ChatReason::ChatReason(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    code = container.decode<std::string>("code");
    title = container.decode<std::string>("title");
    initialMessage = container.decode<std::string>("initialMessage");
}

ChatReasonsContentEntity::ChatComponentProperties::ChatComponentProperties(const veltro::Decoder& decoder)
    : chatReasons(decoder.container().decode<std::vector<ChatReason>>("chatReasons")) {}

ChatReasonsContentEntity::ChatComponent::ChatComponent(const veltro::Decoder& decoder)
    : ComponentProperties(decoder.container().decode<ChatComponentProperties>("ComponentProperties")) {}

ChatReasonsContentEntity::ChatReasonsContentEntity(const veltro::Decoder& decoder)
    : components(decoder.container().decode<std::vector<ChatComponent>>("components")) {}

} // namespace rizirara
