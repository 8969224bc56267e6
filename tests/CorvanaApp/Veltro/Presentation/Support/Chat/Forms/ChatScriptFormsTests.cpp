#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Support/Chat/Forms/FormType.hpp"
#include "tests/support/TestPaths.hpp"

namespace chat_script_forms_tests {

using nlohmann::json;
using veltro::FormType;

// What the control of each kind of form takes, as words one of which the
// agent's question must hold (in English or Spanish) for a person to answer
// it there. The forms sent as data carry their own choices and need none.
const std::map<FormType, std::vector<std::string>>& wordsOfEachKind() {
    static const std::map<FormType, std::vector<std::string>> words = {
        {FormType::YesOrNo, {"?"}},
        {FormType::yesOrno, {"?"}},
        {FormType::AuthorizeEdit, {"authoris", "authoriz", "autoriza"}},
        {FormType::DatePicker, {"payment", "pago"}},
        {FormType::MultiDatePicker, {"payment dates", "fechas de pago"}},
        {FormType::TextEntry, {"amount", "how much", "monto", "cuánto"}},
        {FormType::CreditCardInfo, {"card", "tarjeta"}},
        {FormType::CheckingAccount, {"checking", "cuenta corriente"}},
        {FormType::ZipCode, {"zip", "código postal"}},
        {FormType::ExpiryDateField, {"expire", "vence"}},
        {FormType::EmailAddress, {"e-mail", "email", "correo"}},
        {FormType::NickName, {"name", "nombre"}},
        {FormType::PaymentMethodOrAmount, {"pay", "pag"}},
        {FormType::ValidateAccountInfo, {"account", "cuenta"}},
        {FormType::PinOrSecurityAnswer, {"pin"}},
        {FormType::Continue, {"continue", "continuar"}},
    };
    return words;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Every question of every conversation the Sandbox plays is one the chat's
// control for its form answers: the static form's control takes what the
// question asks for, and a form sent as data offers choices under a title.
TEST(ChatScriptForms, EveryQuestionOfEveryScriptIsOneItsFormAnswers) {
    const std::regex staticForm(R"(data-automaton-id="(\d{4})\">([^<]*)<)");
    int questions = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VELTRO_SANDBOX_FIXTURES) / "chat")) {
        std::ifstream file(entry.path());
        const json script = json::parse(file, nullptr, false);
        if (!script.is_object() || !script.contains("events")) continue;
        for (const auto& event : script["events"]) {
            if (!event.value("awaitAnswer", false)) continue;
            const std::string text = event.value("messageText", "");
            SCOPED_TRACE(entry.path().filename().string() + ": " + text);
            ++questions;
            std::smatch found;
            if (std::regex_search(text, found, staticForm)) {
                const auto kind = veltro::formType(std::stoi(found[1].str()));
                const int id = std::stoi(found[1].str());
                // 2087 is the yes/no question of the account's authorisation.
                const auto words = wordsOfEachKind().find(id == 2087 ? FormType::YesOrNo : kind.value_or(FormType{}));
                ASSERT_NE(words, wordsOfEachKind().end()) << "a form the chat answers in place or in its sheet";
                const std::string question = lower(found[2].str());
                EXPECT_TRUE(std::any_of(words->second.begin(), words->second.end(),
                                        [&](const std::string& word) { return question.find(word) != std::string::npos; }))
                    << "the question asks for what its control takes";
                continue;
            }
            const json form = json::parse(text, nullptr, false);
            ASSERT_TRUE(form.is_object() && form.contains("data")) << "a form";
            const auto kind = veltro::formType(form["data"].value("automatonID", 0));
            ASSERT_TRUE(kind == FormType::SingleSelect || kind == FormType::MultiSelect ||
                        kind == FormType::TermsAndConditions || kind == FormType::DynamicButtons)
                << "a kind sent as data";
            const json& pass = form["data"]["datapass"];
            EXPECT_FALSE(pass.value("title", "").empty()) << "the question";
            EXPECT_FALSE(pass.value("items", json::array()).empty()) << "the choices";
        }
    }
    EXPECT_GT(questions, 0) << "the scripts were read";
}

} // namespace chat_script_forms_tests
