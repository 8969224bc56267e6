#include "Platform/UI/TypeName.hpp"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace platform {
namespace {

// The last name of a class named by plain identifiers alone: "<n><id>" or
// "N<n><id>...E" in the mangling. Any other form (templates, the standard
// library's abbreviations, local classes) is none: the demangler reads it.
// The demangler's code is a large part of the C++ library, and the launch
// names its screens by their classes.
std::optional<std::string_view> lastPlainName(std::string_view mangled) {
    const bool nested = !mangled.empty() && mangled.front() == 'N';
    if (nested) {
        if (mangled.back() != 'E') return std::nullopt;
        mangled = mangled.substr(1, mangled.size() - 2);
    }
    std::string_view last;
    while (!mangled.empty()) {
        std::size_t length = 0;
        std::size_t digits = 0;
        while (digits < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[digits]))) {
            if (digits == 0 && mangled[0] == '0') return std::nullopt;
            length = length * 10 + static_cast<std::size_t>(mangled[digits] - '0');
            if (length > mangled.size()) return std::nullopt;
            ++digits;
        }
        if (digits == 0 || length == 0 || digits + length > mangled.size()) return std::nullopt;
        last = mangled.substr(digits, length);
        for (const char c : last) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return std::nullopt;
        }
        mangled.remove_prefix(digits + length);
        if (!nested && !mangled.empty()) return std::nullopt;
    }
    if (last.empty()) return std::nullopt;
    return last;
}

} // namespace

std::string TypeName::unqualified(const std::type_info& type) {
    const char* mangled = type.name();
    if (const auto plain = lastPlainName(mangled)) return std::string(*plain);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    if (const auto at = name.rfind("::"); at != std::string::npos) name = name.substr(at + 2);
    return name;
}

} // namespace platform
