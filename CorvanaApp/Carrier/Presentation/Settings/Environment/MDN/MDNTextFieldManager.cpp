#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNTextFieldManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNSetViewController.hpp"
#include "Platform/UI/TextField.hpp"

namespace veltro {

namespace {

std::size_t mdnCharacters(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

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
