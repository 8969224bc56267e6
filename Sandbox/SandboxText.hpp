#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

// Text helpers of the Sandbox's request checks.
class SandboxText {
public:
    // ASCII letters lowered; other bytes kept (header names, query names).
    static std::string asciiLower(std::string_view text);
    // Without leading and trailing spaces and tabs.
    static std::string trimmed(const std::string& text);
    // The pieces between separators (an empty text gives one empty piece).
    static std::vector<std::string> split(const std::string& text, char separator);
    // Compared in constant time, so the answer's timing tells nothing about
    // how much of a forged value was right.
    static bool sameInConstantTime(const std::string& a, const std::string& b);
};

} // namespace sandbox
