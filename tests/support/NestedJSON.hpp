#pragma once

#include <cstddef>
#include <string>

namespace testsupport {

// Outside documents that nest deeply: `depth` levels of arrays around `inner`
// ("[[[inner]]]" for 3), and `depth` levels of objects around the members
// `inner` ({"a":{"a":{inner}}} for 3).
inline std::string nestedArrays(std::size_t depth, const std::string& inner = "") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

inline std::string nestedObjects(std::size_t depth, const std::string& inner = "") {
    std::string text;
    text.reserve(depth * 6 + inner.size());
    for (std::size_t i = 1; i < depth; ++i) {
        text += "{\"a\":";
    }
    text += "{" + inner + "}";
    text.append(depth - 1, '}');
    return text;
}

// Deep enough to exhaust a thread's stack in any recursive walk.
inline constexpr std::size_t kStackBreakingDepth = 100000;

} // namespace testsupport
