#pragma once

namespace veltro {

// English was chosen as the bill's language.
// The paperless-billing screen listens; the screens hold it weakly.
class LanguageDelegate {
public:
    virtual ~LanguageDelegate() = default;
    virtual void selectedLanguage() = 0;
};

} // namespace veltro
