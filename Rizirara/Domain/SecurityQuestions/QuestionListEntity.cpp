#include "Rizirara/Domain/SecurityQuestions/QuestionListEntity.hpp"

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

namespace {

std::optional<std::string> stringAt(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

} // namespace

QuestionListEntity::Question::Question(const nlohmann::json& dictionary) {
    if (!dictionary.is_object()) {
        return;
    }
    questionCode = stringAt(dictionary, Keys::QUESTION_CODE);
    questionContent = stringAt(dictionary, Keys::QUESTION_CONTENT);
}

QuestionListEntity::QuestionListEntity(const std::vector<nlohmann::json>& dictionary) {
    std::vector<Question> list;
    list.reserve(dictionary.size());
    for (const auto& element : dictionary) {
        list.emplace_back(element);
    }
    questions = std::move(list);
}

std::shared_ptr<QuestionListEntity> QuestionListEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_array()) {
        return nullptr;
    }
    std::vector<nlohmann::json> elements;
    elements.reserve(json->size());
    for (const auto& element : *json) {
        if (!element.is_object()) {
            return nullptr;
        }
        elements.push_back(element);
    }
    return std::make_shared<QuestionListEntity>(elements);
}

} // namespace rizirara
