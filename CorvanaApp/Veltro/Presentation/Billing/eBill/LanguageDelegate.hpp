#pragma once

#include <optional>
#include <string>

namespace veltro {

// Hears that English was chosen as the bill language.
class LanguageDelegate {
public:
    virtual ~LanguageDelegate() = default;
    virtual void selectedLanguage() = 0;
};

} // namespace veltro
