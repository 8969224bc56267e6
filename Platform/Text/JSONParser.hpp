#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// The one reader of JSON text that comes from outside the process: server
// answers, request bodies, stored answers and fixture files. A document whose
// arrays and objects nest deeper than its bound is refused while it is being
// parsed, so every later copy, dump or walk of a parsed value stays within a
// bounded depth (and a bounded amount of stack). An object that names a
// member twice is refused too: which of its values counts would be the
// reader's choice, and two readers of one answer could take different ones.
class JSONParser {
public:
    // Levels of arrays and objects: "[]" is one level, "[[]]" two.
    static constexpr int maxDepth = 128;

    enum class Failure { none, notJSON, tooDeep, repeatedName };

    struct Result {
        nlohmann::json value;  // null unless the text parsed
        Failure failure = Failure::none;
        std::string message;  // why the text did not parse; empty on success

        explicit operator bool() const { return failure == Failure::none; }
    };

    // Any JSON value (scalars included) or the reason there is none; `depth`
    // (at most maxDepth) bounds the nesting of a kind of text that nests less.
    static Result read(std::string_view text, int depth = maxDepth);
    // The value, or nothing when the text is not JSON, nests too deeply or
    // names a member of an object twice.
    static std::optional<nlohmann::json> parse(std::string_view text);
};

} // namespace platform
