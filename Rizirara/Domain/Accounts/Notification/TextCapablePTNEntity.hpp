#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// The numbers of the account that can receive texts, in answer order. No
// screen reads them yet (AccountsInteractor::getTextCapablePTNs and
// isDeviceTextCapable have no caller among the screens).
class TextCapablePTNEntity {
public:
    // From {"textCapablePTNs": [<string>...]}; nothing when the key is missing,
    // not an array, or holds anything but strings.
    static std::shared_ptr<TextCapablePTNEntity> make(const nlohmann::json& json);
    static std::shared_ptr<TextCapablePTNEntity> parse(const std::string& data);

    explicit TextCapablePTNEntity(std::vector<std::string> textCapablePTNs)
        : textCapablePTNs(std::move(textCapablePTNs)) {}

    const std::vector<std::string> textCapablePTNs;
};

} // namespace rizirara
