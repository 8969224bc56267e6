#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace veltro {

// The one reader of JSON text that comes from outside the process: server
// answers, request bodies, stored answers and fixture files. A document whose
// arrays and objects nest deeper than `maxDepth` is refused while it is being
// parsed, so every later copy, dump or walk of a parsed value stays within a
// bounded depth (and a bounded amount of stack).
class JSONParser {
public:
    // Levels of arrays and objects: "[]" is one level, "[[]]" two.
    static constexpr int maxDepth = 128;

    enum class Failure { none, notJSON, tooDeep };

    struct Result {
        nlohmann::json value;  // null unless the text parsed
        Failure failure = Failure::none;
        std::string message;  // why the text did not parse; empty on success

        explicit operator bool() const { return failure == Failure::none; }
    };

    // Any JSON value (scalars included) or the reason there is none.
    static Result read(std::string_view text);
    // The value, or nothing when the text is not JSON or nests too deeply.
    static std::optional<nlohmann::json> parse(std::string_view text);
};

} // namespace veltro
