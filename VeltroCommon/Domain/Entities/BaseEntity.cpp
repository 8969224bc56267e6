/*
 * Turns response bodies into JSON values and entity values back into text, with failure given as
 * an empty optional instead of an exception. Reading has a quiet path, parseJSON, and a reporting
 * one, readDocument; writing goes through serialise, which encodedDictionary also uses as a check.
 */
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Platform/System/SystemLog.hpp"
#include "VeltroCommon/Domain/Entities/DecodingError.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace veltro {

namespace {

// Numbers JSON cannot carry: writing them fails instead of turning into null.
bool allNumbersFinite(const nlohmann::json& value) {
    // Integers need no test, since just floating-point values can be NaN or infinite.
    if (value.is_number_float()) {
        return std::isfinite(value.get<double>());
    }
    if (value.is_structured()) {
        for (const auto& element : value) {
            if (!allNumbersFinite(element)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::optional<nlohmann::json> BaseEntity::parseJSON(const std::string& data,
                                                    std::optional<JSONReadingOptions> options) {
    const JSONReadingOptions readingOptions = options.value_or(JSONReadingOptions{});
    auto value = JSONParser::parse(data);
    // With default options the text 5 gives nothing, while [5] and {} pass.
    if (!value || (!readingOptions.fragmentsAllowed && !value->is_structured())) {
        return std::nullopt;
    }
    return value;
}

std::optional<nlohmann::json> BaseEntity::readDocument(const std::string& data) {
    auto read = JSONParser::read(data);
    // The specific failures are tested before the general one, which would otherwise report them
    // as invalid JSON.
    if (read.failure == JSONParser::Failure::tooDeep) {
        reportFailure(DecodingError::dataCorrupted({}, "The given data nests too deeply.").description());
        return std::nullopt;
    }
    if (read.failure == JSONParser::Failure::repeatedName) {
        reportFailure(DecodingError::dataCorrupted({}, "The given data names a member twice in one object.").description());
        return std::nullopt;
    }
    if (!read) {
        reportFailure(DecodingError::dataCorrupted({}, "The given data was not valid JSON.").description());
        return std::nullopt;
    }
    // A member of a local is not moved implicitly, so without std::move the whole document would
    // be copied.
    return std::move(read.value);
}

void BaseEntity::reportFailure(const std::string& description) { platform::Console::writeLine(description); }

std::optional<std::string> BaseEntity::serialise(const nlohmann::json& value) {
    if (!allNumbersFinite(value)) {
        return std::nullopt;
    }
    try {
        // dump() throws on a string that is not valid UTF-8.
        return value.dump();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::optional<nlohmann::json> encodedDictionary(const nlohmann::json& value) {
    // The text is discarded; serialising just proves the object can be written, so {"a": NaN}
    // gives nothing.
    if (!value.is_object() || !BaseEntity::serialise(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace veltro
