#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNTextFieldManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNSetViewController.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/UI/TextField.hpp"

namespace veltro {

namespace {

// Lengths are counted in user-perceived characters: a letter typed with its
// accent as a separate mark is one character of the ten.
std::size_t mdnCharacters(const std::string& text) { return platform::Graphemes::count(text); }

} // namespace

bool MDNTextFieldManager::textFieldShouldChangeCharacters(platform::TextField& field, platform::TextRange,
                                                          const std::string& replacement) {
    auto page = setViewController();
    const std::size_t typed = mdnCharacters(field.text());
    if (typed == kMaxMDN && !replacement.empty()) {
        if (page) page->enableSaveButton();
        return false;
    }
    // What the edit replaces is not taken off: a deletion turns Save off.
    if (typed + mdnCharacters(replacement) == kMaxMDN && !replacement.empty()) {
        if (page) page->enableSaveButton();
        return true;
    }
    if (page) page->disableSaveButton();
    return true;
}

} // namespace veltro
