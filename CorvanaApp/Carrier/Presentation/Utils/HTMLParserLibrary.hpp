#pragma once

#include <gumbo.h>

#include <optional>
#include <string>

namespace veltro {

// The functions of the HTML parser (libgumbo) that HTMLText uses, from the
// library loaded at its first use instead of with the program: nothing before
// the first frame reads HTML, and the library's code and relocated data were
// mapped at every start.
struct HTMLParserLibrary {
    static constexpr const char* kFileName = "libgumbo.so.1";

    decltype(&::gumbo_parse_with_options) parse_with_options = nullptr;
    decltype(&::gumbo_tagn_enum) tagn_enum = nullptr;
    decltype(&::gumbo_get_attribute) get_attribute = nullptr;
    const GumboOptions* defaultOptions = nullptr;

    // The library of that file name loaded now, with every part HTMLText
    // uses; nothing, with `why`, when it cannot be loaded or lacks a part.
    static std::optional<HTMLParserLibrary> load(const char* fileName, std::string& why);

    // kFileName loaded once, at the first call (a call meanwhile waits for
    // that load); null when it cannot be loaded or lacks a part (why: failure()).
    static const HTMLParserLibrary* get();
    // Why get() answers null; empty while it does not.
    static std::string failure();
};

} // namespace veltro
