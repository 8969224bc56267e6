#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace kzq {

// Writes the JSON text of a stored part's values straight from the model,
// byte for byte what the JSON library's dump() writes for an object of the
// same members: members in the byte order of their names (the caller adds
// them so), no spaces, strings escaped as the library escapes them (the quote,
// the backslash, and the control characters: \b \t \n \f \r, the others as
// \u00xx in lower-case hex), numbers in the library's shortest form and
// "null" for NaN and the infinities.
//
// Text outside ASCII is left to the library, which checks its UTF-8 and
// refuses what is not: add() then says no, nothing more is written, and the
// caller has the library write the whole object.
class KZQStoredJSON {
public:
    explicit KZQStoredJSON(std::size_t expectedSize = 0);

    // False, and the writer is of no further use, when `text` holds a byte
    // outside ASCII.
    bool add(std::string_view name, std::string_view text);
    void add(std::string_view name, double number);

    // The object's text.
    std::string finish() &&;

    // The library's own text of `values`; nothing when it refuses a text
    // that is not UTF-8.
    static std::optional<std::string> dump(const nlohmann::json& values);

private:
    void addName(std::string_view name);

    std::string text_;
};

} // namespace kzq
