#include "Rizirara/Domain/SecurityQuestions/SecurityQstnsEntity.hpp"

#include <nlohmann/json.hpp>
#include <utility>

namespace rizirara {

namespace {

std::optional<std::string> questionStringAt(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

nlohmann::json orNull(const std::optional<std::string>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

} // namespace

SecurityQstnsEntity::Question::Question(std::optional<std::string> type, std::optional<std::string> answer,
                                        std::optional<std::string> currentQuestionType,
                                        std::optional<std::string> currentAnswer)
    : type(std::move(type)), answer(std::move(answer)), currentQuestionType(std::move(currentQuestionType)),
      currentAnswer(std::move(currentAnswer)) {}

std::optional<SecurityQstnsEntity::Question> SecurityQstnsEntity::Question::fromDictionary(
    const nlohmann::json* dictionary) {
    if (!dictionary || !dictionary->is_object()) {
        return std::nullopt;
    }
    return Question(questionStringAt(*dictionary, Keys::TYPE), questionStringAt(*dictionary, Keys::ANSWER),
                    questionStringAt(*dictionary, Keys::CURRENT_QUESTION_TYPE),
                    questionStringAt(*dictionary, Keys::CURRENT_ANSWER));
}

nlohmann::json SecurityQstnsEntity::Question::getDictionary() const {
    nlohmann::json inner = nlohmann::json::object();
    inner[Keys::TYPE] = orNull(type);
    inner[Keys::ANSWER] = orNull(answer);
    if (currentQuestionType && currentAnswer) {
        inner[Keys::CURRENT_QUESTION_TYPE] = *currentQuestionType;
        inner[Keys::CURRENT_ANSWER] = *currentAnswer;
    }
    return inner;
}

SecurityQstnsEntity::SecurityQstnsEntity(std::optional<Question> question, std::optional<std::string> pin,
                                         std::optional<std::string> currentPin)
    : question(std::move(question)), pin(std::move(pin)), currentPin(std::move(currentPin)) {}

std::shared_ptr<SecurityQstnsEntity> SecurityQstnsEntity::fromDictionary(const nlohmann::json& dictionary) {
    if (!dictionary.is_object()) {
        return nullptr;
    }
    auto found = dictionary.find(Keys::QUESTION);
    const nlohmann::json* inner = found != dictionary.end() ? &*found : nullptr;
    return std::make_shared<SecurityQstnsEntity>(Question::fromDictionary(inner),
                                                 questionStringAt(dictionary, Keys::PIN),
                                                 questionStringAt(dictionary, Keys::CURRENT_PIN));
}

std::shared_ptr<SecurityQstnsEntity> SecurityQstnsEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json) {
        return nullptr;
    }
    return fromDictionary(*json);
}

std::optional<nlohmann::json> SecurityQstnsEntity::getQuestionDictionary() const {
    if (!question) {
        return std::nullopt;
    }
    return nlohmann::json{{Keys::QUESTION, question->getDictionary()}};
}

} // namespace rizirara
