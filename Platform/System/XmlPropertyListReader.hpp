#pragma once

#include "Platform/System/PropertyValue.hpp"

#include <optional>
#include <string_view>

namespace platform {

// Reads an XML property list in one streaming pass (expat), building the value
// without recursion.
//
// Refused as a whole (nullopt): a document that is not well-formed XML (a NUL
// byte or other character XML does not allow included), one that declares or
// references entities, nesting deeper than `maxDepth` containers (checked while
// parsing), unknown elements, text between container elements, a key without
// a value or a value without a key, and values outside their rules:
//  - <integer>: optional sign and decimal digits, within the 64-bit signed range;
//  - <real>: a decimal number, "nan" or "inf"/"infinity" with an optional sign;
//  - <date>: "YYYY-MM-DDTHH:MM:SSZ", a real calendar date and time of day;
//  - <data>: standard base64 with its padding; white space between the digits
//    is ignored;
//  - <true/>, <false/>: no text.
// White space around the text of <integer>, <real> and <date> is ignored; the
// text of <string> and <key> is kept as it stands.
class XmlPropertyListReader {
public:
    static std::optional<PropertyValue> read(std::string_view document, int maxDepth);
};

} // namespace platform
