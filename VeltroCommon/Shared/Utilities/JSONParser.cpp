#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace veltro {

namespace {

using Json = nlohmann::json;

// Builds the value as the library's own reader does, and stops at the first
// array or object that would open a level beyond the limit, before any more
// of the text is read. The calls are bound at compile time, so a document
// within the limit costs what a plain parse costs.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit DepthLimitedBuilder(Json& root) : json_sax_dom_parser(root, /*allow_exceptions=*/true) {}

    bool start_object(std::size_t length) { return open() && json_sax_dom_parser::start_object(length); }
    bool start_array(std::size_t length) { return open() && json_sax_dom_parser::start_array(length); }
    bool end_object() {
        --openLevels_;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --openLevels_;
        return json_sax_dom_parser::end_array();
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool open() {
        if (openLevels_ >= JSONParser::maxDepth) {
            tooDeep_ = true;
            return false;
        }
        ++openLevels_;
        return true;
    }

    int openLevels_ = 0;
    bool tooDeep_ = false;
};

} // namespace

JSONParser::Result JSONParser::read(std::string_view text) {
    Result result;
    try {
        DepthLimitedBuilder builder(result.value);
        // Malformed text throws (the builder allows exceptions); a refused
        // level ends the parse with false.
        if (!Json::sax_parse(text, &builder)) {
            if (builder.tooDeep()) {
                result.failure = Failure::tooDeep;
                result.message = "JSON text nests deeper than " + std::to_string(maxDepth) + " levels";
            } else {
                result.failure = Failure::notJSON;
                result.message = "JSON text could not be read";
            }
        }
    } catch (const Json::exception& error) {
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
