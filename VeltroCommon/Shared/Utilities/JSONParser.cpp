#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace veltro {

namespace {

// Thrown by the parser callback to stop at the first level beyond the limit,
// before any more of the text is read.
struct NestedTooDeeply {};

} // namespace

JSONParser::Result JSONParser::read(std::string_view text) {
    using Event = nlohmann::json::parse_event_t;
    // The callback sees the number of levels already open when a new one starts.
    const nlohmann::json::parser_callback_t refuseDeepLevels = [](int depth, Event event, nlohmann::json&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth) {
            throw NestedTooDeeply{};
        }
        return true;
    };
    Result result;
    try {
        result.value = nlohmann::json::parse(text, refuseDeepLevels, /*allow_exceptions=*/true);
    } catch (const NestedTooDeeply&) {
        result.failure = Failure::tooDeep;
        result.message = "JSON text nests deeper than " + std::to_string(maxDepth) + " levels";
    } catch (const nlohmann::json::exception& error) {
        result.failure = Failure::notJSON;
        result.message = error.what();
    }
    if (!result) {
        result.value = nullptr;
    }
    return result;
}

std::optional<nlohmann::json> JSONParser::parse(std::string_view text) {
    auto result = read(text);
    if (!result) {
        return std::nullopt;
    }
    return std::move(result.value);
}

} // namespace veltro
