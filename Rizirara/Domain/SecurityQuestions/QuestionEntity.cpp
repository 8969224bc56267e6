#include "Rizirara/Domain/SecurityQuestions/QuestionEntity.hpp"

#include <nlohmann/json.hpp>
#include <utility>

namespace rizirara {

QuestionEntity::QuestionEntity(std::string type, std::string content, std::string answer)
    : type(std::move(type)), content(std::move(content)), answer(std::move(answer)) {}

std::shared_ptr<QuestionEntity> QuestionEntity::fromData(const nlohmann::json& data) {
    if (!data.is_object()) {
        return nullptr;
    }
    auto type = data.find("type");
    auto content = data.find("content");
    auto answer = data.find("answer");
    if (type == data.end() || !type->is_string() || content == data.end() || !content->is_string() ||
        answer == data.end() || !answer->is_string()) {
        return nullptr;
    }
    return std::make_shared<QuestionEntity>(type->get<std::string>(), content->get<std::string>(),
                                            answer->get<std::string>());
}

} // namespace rizirara
