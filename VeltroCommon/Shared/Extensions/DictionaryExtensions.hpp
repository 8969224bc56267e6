#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace veltro {

// Conversions of a dictionary (a JSON object with text keys). JSON output is
// UTF-8 with characters outside ASCII written as they are. A value JSON cannot
// express (NaN, infinity, text that is not valid UTF-8, nesting deeper than
// 512 levels) or a value that is not a dictionary makes a conversion give
// nothing, with a debug message.

// Compact JSON bytes. An ordered dictionary is written in its own order.
std::optional<std::string> toData(const nlohmann::json& dictionary);
std::optional<std::string> toData(const nlohmann::ordered_json& dictionary);
// The same JSON as toData(), as text.
std::optional<std::string> toString(const nlohmann::json& dictionary);
// A form-encoded body: each key and each value percent-encoded on its own
// (everything but ASCII letters, digits and "-", ".", "_", "~" becomes %XX per
// UTF-8 byte, so "&", "=", "+" and spaces inside a member are encoded), joined
// as key "=" value with "&". Values: text as is, numbers in plain decimal form
// (no exponent), Booleans "true"/"false", null as empty text, arrays and
// dictionaries as compact JSON. Nothing, with a debug message naming the key,
// when a member cannot be written.
// Why each member on its own: encoding the joined text once would let a value's
// own "&" or "=" (a password, an address) pass as a separator and split or
// rename the member the server receives; and a member that cannot be written
// fails the one request as a value instead of stopping the program.
std::optional<std::string> formURLEncodedFormat(const nlohmann::json& dictionary);
std::optional<std::string> formURLEncodedFormat(const nlohmann::ordered_json& dictionary);
// The dictionary with every no-break space (U+00A0) in its keys and text
// values, at any depth, turned into a plain space (an ordered dictionary keeps
// its order).
std::optional<nlohmann::json> removeBackSpaceString(const nlohmann::json& dictionary);
std::optional<nlohmann::ordered_json> removeBackSpaceString(const nlohmann::ordered_json& dictionary);

// Pretty-printed JSON of a dictionary or array, the one writer for request
// bodies and their digest: two spaces of indentation per level, one member or
// element per line, " : " between key and value, and an empty container as its
// brackets around an empty line ("{\n\n}"). Nothing, silently, when the value
// cannot be written (see above) or is neither a dictionary nor an array.
std::optional<std::string> prettyJSON(const nlohmann::json& value);
std::optional<std::string> prettyJSON(const nlohmann::ordered_json& value);

} // namespace veltro

namespace veltro {
// The same JSON as toData() without a debug message: on failure `reason` gets
// why (a description that never quotes a value of the dictionary).
std::optional<std::string> toData(const nlohmann::json& dictionary, std::string& reason);
} // namespace veltro
