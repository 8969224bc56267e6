#pragma once

#include <string_view>

namespace veltro {

// What a person's name may be written with, the same for the forms that take
// one and for the carrier's servers that store it: letters and marks of any
// alphabet (and letter numbers such as Roman numerals), space separators and
// ACCEPTED_NAME_PUNCTUATION, with at least one letter. A digit, a symbol, an
// emoji, a tab or a line break makes it no name. Safe on any thread.
class PersonName {
public:
    static bool isWritten(std::string_view text);
};

} // namespace veltro
