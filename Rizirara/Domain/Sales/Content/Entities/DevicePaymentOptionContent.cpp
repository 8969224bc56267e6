#include "Rizirara/Domain/Sales/Content/Entities/DevicePaymentOptionContent.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

DevicePaymentOptionContent::AdminPage::AdminPage(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    optionKey = container.decode<std::string>("optionkey");
    optionDescription = container.decodeIfPresent<std::string>("optiondescription").value_or("");
    optionName = container.decode<std::string>("optionname");
    optionPortInIntent = container.decodeIfPresent<std::string>("optionportinintent").value_or("false") == "true";
}

DevicePaymentOptionContent::DevicePaymentOptionContent(const veltro::Decoder& decoder)
    : adminPage_(decoder.container().decode<AdminPage>("adminPage")) {}

std::optional<DevicePaymentOptionContent::AdminPage> DevicePaymentOptionContent::getDevicePaymentOptionContent(
    const std::vector<std::shared_ptr<DevicePaymentOptionContent>>& options, const std::string& contractID,
    bool portInIntent) {
    for (const auto& option : options) {
        if (option && option->adminPage_.optionKey == contractID &&
            option->adminPage_.optionPortInIntent == portInIntent) {
            return option->adminPage_;
        }
    }
    return std::nullopt;
}

} // namespace rizirara
