#include "Rizirara/Domain/Chat/Entities/MessageEntity.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "Rizirara/Domain/Common/JSONFieldReader.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

namespace {

// "+12", "-1", "7": an optional sign and digits only, in range.
std::int64_t wholeNumber(const std::string& text) {
    std::string_view digits(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return 0;
    }
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return 0;
    }
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (!negative) {
        return magnitude <= limit ? static_cast<std::int64_t>(magnitude) : 0;
    }
    if (magnitude <= limit) {
        return -static_cast<std::int64_t>(magnitude);
    }
    return magnitude == limit + 1 ? std::numeric_limits<std::int64_t>::min() : 0;
}

std::optional<std::int64_t> wholeJSONNumber(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        return std::nullopt;
    }
    if (it->is_number_integer()) {
        return it->get<std::int64_t>();
    }
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(value);
    }
    const double value = it->get<double>();
    if (!std::isfinite(value) || std::trunc(value) != value || value < -9.2e18 || value > 9.2e18) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

template <typename E>
std::optional<E> code(const nlohmann::json& object, const char* key) {
    return veltro::fromRawValue<E>(std::string_view(JSONFieldReader::string(object, key).value_or("")));
}

} // namespace

std::shared_ptr<MessageEntity> MessageEntity::parse(const std::string& data) {
    auto body = veltro::BaseEntity::parseJSON(data);
    if (!body || !body->is_object()) {
        return nullptr;
    }
    auto messages = JSONFieldReader::objects(*body, "messages");
    if (!messages || messages->empty()) {
        return nullptr;
    }
    return std::make_shared<MessageEntity>(messages->front());
}

MessageEntity::MessageEntity(const nlohmann::json& json) {
    auto text = [&json](const char* key) { return JSONFieldReader::string(json, key); };
    agentName = text("agentName").value_or("");
    agentLastName = text("event.agent_last_name");
    auto typing = json.find("agentIsTypingState");
    agentIsTypingState = typing != json.end() && typing->is_boolean() && typing->get<bool>();
    agentID = text("agentID");
    command = text("command").value_or("");
    from = text("agent.alias").value_or("");
    message = text("message").value_or("");
    messageText = text("messageText").value_or("");
    messagetype = text("messagetype").value_or("");
    queueDepth = wholeNumber(text("queueDepth").value_or("0"));
    sequenceNumber = text("sequenceNumber").value_or("");
    state = code<MessageState>(json, "state");
    url = text("url");
    waitTime = wholeJSONNumber(json, "waitTime");
    displayText = text("display.text");
    type = code<AgentIsTypingType>(json, "type");
}

bool MessageEntity::isStaticForm() const {
    return messageText.find(ChatConstants::FormKeys::DATA_AUTOMATON_ID) != std::string::npos;
}

bool MessageEntity::isDynamicForm() const { return veltro::BaseEntity::parse<DynamicMessageText>(messageText) != nullptr; }

bool MessageEntity::isForm() const { return isStaticForm() || isDynamicForm(); }

} // namespace rizirara
