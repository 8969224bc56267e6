/*
 * Builds a plan from loosely shaped JSON, rejecting it only when planId cannot be read and filling
 * other gaps with fallbacks. Features come from the "features" array or, without one, from the
 * description text in the device's language. Bad feature or line entries are logged and dropped
 * one by one, so the rest of the plan survives. The description fields are set before the features
 * because the fallback reads them.
 */
#include "Rizirara/Domain/PlansAndServices/PlanEntity.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/Language.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

namespace {

// The file and line defaults are evaluated where the function is called, so the log points to the
// failing check and not to this helper. Passing them on explicitly keeps that place.
void logPlanError(const std::string& message, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    veltro::showDebugMessage(message,
                             veltro::PlatformError{"plan entity error", 9999,
                                                   "The operation couldn\u2019t be completed. (plan entity error "
                                                   "error 9999.)"},
                             file, "init(jsonData:)", line);
}

// Every occurrence of `from` replaced by `to`, left to right, without overlap.
std::string replaceAll(const std::string& text, const std::string& from, const std::string& to) {
    // `from` must not be empty: start would not move past the match and the loop would not end.
    std::string out;
    std::size_t start = 0;
    for (auto found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        out.append(text, start, found - start);
        out += to;
        start = found + from.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

// The description's lines as features: a written line break ("\" "n") parts
// lines in English and is a space in Spanish; a pair of backslashes parts
// lines in both. Pieces are kept as they are, empty ones included.
std::vector<PlanFeatures> featuresFromDescription(const std::string& english, const std::string& spanish) {
    // Any locale other than the English one takes the Spanish text.
    const bool isEnglish = veltro::VeltroCommonUtils::getDeviceLocale() ==
                           veltro::rawValue(veltro::PossibleLanguages::English);
    std::string text = isEnglish ? replaceAll(english, "\\n", "\\\\") : replaceAll(spanish, "\\n", " ");
    // Four backslashes in a row become two, so a written line break next to a pair parts the text
    // once. In English, "A", a pair, a written break and "B" give A and B, with no empty piece
    // between them.
    text = replaceAll(text, "\\\\\\\\", "\\\\");
    std::vector<PlanFeatures> features;
    std::size_t start = 0;
    // Runs once more after the last separator, so the tail is kept too: "A", a pair, "B", a pair
    // gives A, B and an empty piece. An empty text gives one feature with an empty name.
    while (true) {
        const auto found = text.find("\\\\", start);
        // These features have neither a charge nor a socCode, whereas listed ones without a charge
        // get 0.
        features.emplace_back(text.substr(start, found == std::string::npos ? std::string::npos : found - start),
                              std::nullopt, std::nullopt);
        if (found == std::string::npos) {
            break;
        }
        // Steps over the two backslashes of the separator.
        start = found + 2;
    }
    return features;
}

} // namespace

// Takes the values as they are and applies none of the fallbacks of fromJSONData, so fields may
// stay empty here that are filled there.
PlanEntity::PlanEntity(std::optional<std::string> id, std::optional<std::string> name,
                       std::optional<long long> recurringCharge, std::optional<std::string> voiceAllowanceAmount,
                       std::optional<std::string> dataAllowanceAmount, std::optional<std::string> dataAllowanceUnits,
                       std::optional<std::string> textAllowanceAmount, std::optional<std::string> planDescriptionEnglish,
                       std::optional<std::string> planDescriptionSpanish,
                       std::optional<std::vector<PlanFeatures>> features,
                       std::optional<std::vector<PlanSubscriber>> subscribers)
    : id(std::move(id)),
      name(std::move(name)),
      recurringCharge(recurringCharge),
      voiceAllowanceAmount(std::move(voiceAllowanceAmount)),
      dataAllowanceAmount(std::move(dataAllowanceAmount)),
      dataAllowanceUnits(std::move(dataAllowanceUnits)),
      textAllowanceAmount(std::move(textAllowanceAmount)),
      planDescriptionEnglish(std::move(planDescriptionEnglish)),
      planDescriptionSpanish(std::move(planDescriptionSpanish)),
      features(std::move(features)),
      subscribers(std::move(subscribers)) {}

// Returns null when planId cannot be read as a string; callers must test for that.
std::shared_ptr<PlanEntity> PlanEntity::fromJSONData(const nlohmann::json& jsonData) {
    auto planId = JSONFieldReader::string(jsonData, "planId");
    if (!planId) {
        logPlanError("Error in PlanEntity: Top Level JSON");
        return nullptr;
    }
    std::shared_ptr<PlanEntity> plan(new PlanEntity());
    plan->id = std::move(planId);

    // The order decides: "name" is read second and overrides "planName". With both sent, "name"
    // wins; with neither, the plan's name is present but empty.
    std::string name;
    if (auto planName = JSONFieldReader::string(jsonData, "planName")) name = *planName;
    if (auto shortName = JSONFieldReader::string(jsonData, "name")) name = *shortName;
    plan->name = name;

    plan->planDescriptionEnglish = JSONFieldReader::string(jsonData, "description").value_or("");
    plan->planDescriptionSpanish = JSONFieldReader::string(jsonData, "spanishLongDesc").value_or("");

    const nlohmann::json* allowances = JSONFieldReader::object(jsonData, "allowanceInfo");
    // Without an "allowanceInfo" object the reads below go to this empty one and give their
    // fallbacks, which spares a null test for each. It is a named local because allowance may
    // refer to it until those reads are done.
    const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json& allowance = allowances ? *allowances : none;
    plan->voiceAllowanceAmount = JSONFieldReader::string(allowance, "voiceAmount").value_or(NOT_APPLICABLE);
    plan->dataAllowanceUnits = JSONFieldReader::string(allowance, "dataUnit").value_or("");
    plan->dataAllowanceAmount = JSONFieldReader::string(allowance, "dataAmount").value_or(NOT_APPLICABLE);
    plan->textAllowanceAmount = JSONFieldReader::string(allowance, "textAmount").value_or(NOT_APPLICABLE);

    // No fallback here: a charge that cannot be read stays empty, so it is not mistaken for a free
    // plan.
    plan->recurringCharge = JSONFieldReader::wholeNumber(jsonData, "recurringCharge");

    const auto featureList = jsonData.find("features");
    // Only a missing or non-array "features" leads to the description. An empty array, or one
    // whose entries are all dropped, gives an empty feature list.
    if (featureList != jsonData.end() && featureList->is_array()) {
        std::vector<PlanFeatures> features;
        for (const auto& entry : *featureList) {
            auto featureName = JSONFieldReader::string(entry, "name");
            auto socCode = JSONFieldReader::string(entry, "socCode");
            // A feature needs both its name and its socCode; a missing charge is no reason to drop
            // it.
            if (!featureName || !socCode) {
                logPlanError("Error in PlanEntity: Features JSON");
                continue;
            }
            features.emplace_back(std::move(*featureName), JSONFieldReader::wholeNumber(entry, "charge").value_or(0),
                                  std::move(socCode));
        }
        plan->features = std::move(features);
    } else {
        // Both descriptions can be dereferenced because they were set above, to an empty string at
        // least.
        plan->features = featuresFromDescription(*plan->planDescriptionEnglish, *plan->planDescriptionSpanish);
    }

    std::vector<PlanSubscriber> subscribers;
    const auto lineList = jsonData.find("subscriptionList");
    if (lineList != jsonData.end() && lineList->is_array()) {
        for (const auto& entry : *lineList) {
            auto ptn = JSONFieldReader::string(entry, "ptn");
            auto subscriptionId = JSONFieldReader::string(entry, "subscriptionId");
            // Dropping a line here also affects uniqueId below: if the first of two entries has no
            // ptn, the second supplies it.
            if (!ptn || !subscriptionId) {
                logPlanError("Error in PlanEntity: subscriptionList JSON");
                continue;
            }
            subscribers.emplace_back(std::move(subscriptionId), std::move(ptn));
        }
    }
    // Has to come before the move below, which empties the local list. With no usable line,
    // uniqueId is left untouched.
    if (!subscribers.empty()) {
        plan->uniqueId = subscribers.front().subscriberId;
    }
    // Set even when no line was read, so a missing "subscriptionList" gives a present, empty list.
    plan->subscribers = std::move(subscribers);
    return plan;
}

} // namespace rizirara
