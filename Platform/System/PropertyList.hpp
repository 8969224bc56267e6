#pragma once

#include "Platform/System/PropertyValue.hpp"

#include <optional>
#include <string>

namespace platform {

// Property-list documents.
//
// Binary documents ("bplist00") are read and written here: libplist 2.2 reads
// every binary date back as the reference date, so its binary reader is not
// used. XML documents are read with libplist; their dates carry whole seconds.
// Dates are seconds since 2001-01-01 as a double, as the format stores them:
// exact to the microsecond for several decades around that date.
class PropertyList {
public:
    // Reads a binary or XML document; nullopt when the bytes are not a
    // well-formed one (bad offsets, cycles, unknown object kinds, an XML null).
    static std::optional<PropertyValue> parse(const std::string& bytes);
    // nullopt when a text is not valid UTF-8 (it has no representation).
    static std::optional<std::string> toBinary(const PropertyValue& value);
};

} // namespace platform
