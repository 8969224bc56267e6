#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The request record of a security-question change. Values are kept exactly
// as given: no validation, no masking.
class SecurityQstnsEntity : public veltro::BaseEntity {
public:
    struct Keys {
        static constexpr const char* QUESTION = "question";
        static constexpr const char* TYPE = "type";
        static constexpr const char* ANSWER = "answer";
        static constexpr const char* CURRENT_QUESTION_TYPE = "currentQuestionType";
        static constexpr const char* CURRENT_ANSWER = "currentAnswer";
        static constexpr const char* PIN = "pin";
        static constexpr const char* CURRENT_PIN = "currentPin";
    };

    struct Question {
        Question(std::optional<std::string> type, std::optional<std::string> answer,
                 std::optional<std::string> currentQuestionType = std::nullopt,
                 std::optional<std::string> currentAnswer = std::nullopt);
        // Each field taken when its key holds a string; nothing without an object.
        static std::optional<Question> fromDictionary(const nlohmann::json* dictionary);

        // "type" and "answer" always (null when absent); the two current
        // values only when both are present.
        nlohmann::json getDictionary() const;

        std::optional<std::string> type;
        std::optional<std::string> answer;
        std::optional<std::string> currentQuestionType;
        std::optional<std::string> currentAnswer;
    };

    explicit SecurityQstnsEntity(std::optional<Question> question, std::optional<std::string> pin = std::nullopt,
                                 std::optional<std::string> currentPin = std::nullopt);
    // The reading direction: {"question": {...}, "pin": ..., "currentPin": ...}.
    // Nothing in the program calls these two yet: the security-question
    // service only writes a change record (getQuestionDictionary), it never
    // reads one back.
    static std::shared_ptr<SecurityQstnsEntity> fromDictionary(const nlohmann::json& dictionary);
    static std::shared_ptr<SecurityQstnsEntity> parse(const std::string& data);

    // {"question": inner object}, or nothing without a question. The PINs
    // are never part of it.
    std::optional<nlohmann::json> getQuestionDictionary() const;

    const std::optional<Question> question;
    std::optional<std::string> pin;
    const std::optional<std::string> currentPin;
};

} // namespace rizirara
