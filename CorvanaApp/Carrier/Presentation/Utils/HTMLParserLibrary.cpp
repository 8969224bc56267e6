/*
 * Resolves the HTML parser's functions and default options from a shared library at run time.
 * load() fills a table of pointers and gives it out only when complete; get() and failure() both
 * read the one cached attempt, so a failed load is not tried again.
 */
#include "CorvanaApp/Carrier/Presentation/Utils/HTMLParserLibrary.hpp"

#include "Platform/System/LoadedLibrary.hpp"

#include <type_traits>

namespace veltro {
namespace {

struct ParserLoad {
    std::optional<HTMLParserLibrary> library;
    std::string failure;
};

// Loaded once; callers that come while it loads wait for it.
const ParserLoad& loadedParser() {
    static const ParserLoad once = [] {
        ParserLoad loaded;
        loaded.library = HTMLParserLibrary::load(HTMLParserLibrary::kFileName, loaded.failure);
        return loaded;
    }();
    return once;
}

} // namespace

std::optional<HTMLParserLibrary> HTMLParserLibrary::load(const char* fileName, std::string& why) {
    const auto file = platform::LoadedLibrary::open(fileName, why);
    if (!file) return std::nullopt;
    HTMLParserLibrary parser;
    bool complete = true;
    // Only the first missing name reaches `why`: if gumbo_tagn_enum and gumbo_get_attribute are
    // both absent, the first is reported.
    const auto lacks = [&](const char* name) {
        if (complete) why = std::string(fileName) + " has no " + name;
        complete = false;
    };
    const auto take = [&](auto& slot, const char* name) {
        // `slot` is a reference, so its decltype is stripped to give the plain function pointer
        // type to look up.
        slot = file->function<std::remove_reference_t<decltype(slot)>>(name);
        if (slot == nullptr) lacks(name);
    };
    take(parser.parse_with_options, "gumbo_parse_with_options");
    take(parser.tagn_enum, "gumbo_tagn_enum");
    take(parser.get_attribute, "gumbo_get_attribute");
    parser.defaultOptions = file->object<GumboOptions>("kGumboDefaultOptions");
    if (parser.defaultOptions == nullptr) lacks("kGumboDefaultOptions");
    if (!complete) return std::nullopt;
    return parser;
}

const HTMLParserLibrary* HTMLParserLibrary::get() {
    const auto& once = loadedParser();
    // Points into the static result, so callers do not own it.
    return once.library ? &*once.library : nullptr;
}

std::string HTMLParserLibrary::failure() { return loadedParser().failure; }

} // namespace veltro
