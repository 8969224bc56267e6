#pragma once

#include <optional>
#include <string>

namespace veltro {

struct MD5Digester {
    // 32 lower-case hexadecimal digits of the MD5 of the text's bytes.
    // Absent only for text that is not valid UTF-8.
    static std::optional<std::string> digest(const std::string& text);
};

} // namespace veltro
