/*
 * Turns the text of an XML property list into a PropertyValue, or into nothing when a rule is
 * broken. Expat walks the document and calls a Builder, which keeps a stack with one frame per
 * open element. start() checks that the element may stand where it does and pushes a frame,
 * characters() gathers text, and end() pops the frame, converts its content and attaches the value
 * to the parent. The first broken rule sets a flag and stops the parser, so no partial value comes
 * out.
 */
#include "Platform/System/XmlPropertyListReader.hpp"

#include "Platform/System/Crypto.hpp"

#include <expat.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

enum class Element { plist, dict, array, key, string, integer, real, date, data, trueValue, falseValue };

struct ElementName {
    const char* name;
    Element element;
};

constexpr ElementName kElements[] = {
    {"plist", Element::plist},     {"dict", Element::dict},       {"array", Element::array},
    {"key", Element::key},         {"string", Element::string},   {"integer", Element::integer},
    {"real", Element::real},       {"date", Element::date},       {"data", Element::data},
    {"true", Element::trueValue},  {"false", Element::falseValue},
};

// Matches the exact spelling, case included: "Dict" is an unknown element, which start() refuses.
std::optional<Element> elementNamed(const char* name) {
    for (const auto& e : kElements) {
        if (std::strcmp(e.name, name) == 0) {
            return e.element;
        }
    }
    return std::nullopt;
}

bool isContainer(Element e) { return e == Element::dict || e == Element::array; }

// The four white-space characters of XML. std::isspace would depend on the C locale and accept
// more.
bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isAllSpace(std::string_view text) { return std::all_of(text.begin(), text.end(), isXmlSpace); }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Folds only `a`, and only its ASCII letters, so `b` must be passed in lower case.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// False for empty text, which is how integerValue() refuses both an empty element and a lone sign.
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Removes a leading "+" or "-"; true for "-".
bool takeSign(std::string_view& text) {
    // Takes one sign at most: "+-5" becomes "-5", which the callers' next checks refuse.
    if (text.empty() || (text.front() != '-' && text.front() != '+')) {
        return false;
    }
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// Parses the magnitude as unsigned, apart from the sign, because the lowest 64-bit value has a
// magnitude one above the highest.
std::optional<PropertyValue> integerValue(std::string_view text) {
    text = trimmed(text);
    const bool negative = takeSign(text);
    if (!allDigits(text)) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;  // past 2^64 - 1
    }
    constexpr std::uint64_t kMaxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // "-9223372036854775808" has the magnitude 2^63 and passes only because the minus sign raises
    // the limit by one; without the sign it is refused.
    if (magnitude > kMaxPositive + (negative ? 1 : 0)) {
        return std::nullopt;  // outside what a 64-bit signed integer holds
    }
    // The subtraction is done unsigned, where wrapping is defined: for 2^63 it gives 2^63 again,
    // which converts to the lowest value. Negating a signed number there would overflow.
    const std::int64_t value =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return PropertyValue(static_cast<long long>(value));
}

std::optional<PropertyValue> realValue(std::string_view text) {
    text = trimmed(text);
    const bool negative = takeSign(text);
    const double sign = negative ? -1.0 : 1.0;
    if (equalsIgnoringCase(text, "nan")) {
        return PropertyValue(std::numeric_limits<double>::quiet_NaN());
    }
    if (equalsIgnoringCase(text, "inf") || equalsIgnoringCase(text, "infinity")) {
        return PropertyValue(sign * std::numeric_limits<double>::infinity());
    }
    // Has to come after the named values. from_chars by itself would also take a second minus sign
    // or a spelling such as "nan(x)"; asking for a leading digit or point keeps those out.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Refuses leftover characters, as in "1.5x", and magnitudes a double cannot hold, as in
    // "1e999".
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return PropertyValue(sign * value);
}

// Does no checking: the caller must know that the range lies within the text and holds digits
// only. dateValue() compares the whole shape first.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "YYYY-MM-DDTHH:MM:SSZ", UTC.
std::optional<PropertyValue> dateValue(std::string_view text) {
    text = trimmed(text);
    // A "d" stands for any digit and other characters for themselves. The fixed positions passed
    // to digitsAt() below rely on this layout.
    constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != kShape.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool ok = kShape[i] == 'd' ? (text[i] >= '0' && text[i] <= '9') : text[i] == kShape[i];
        if (!ok) return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day day{year(digitsAt(text, 0, 4)), month(static_cast<unsigned>(digitsAt(text, 5, 2))),
                             std::chrono::day(static_cast<unsigned>(digitsAt(text, 8, 2)))};
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    // The shape lets through "2023-02-29T10:00:00Z", which day.ok() refuses because that year has
    // no such day. Hour 24 and second 60 are refused as well.
    if (!day.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    const auto at = sys_days(day) + hours(hour) + minutes(minute) + seconds(second);
    return PropertyValue(TimePoint(duration_cast<microseconds>(at.time_since_epoch())));
}

std::optional<PropertyValue> dataValue(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    // Encoded data is often wrapped and indented over several lines, so white space is dropped
    // before decoding.
    for (char c : text) {
        if (!isXmlSpace(c)) digits.push_back(c);
    }
    auto bytes = base64Decode(digits);
    if (!bytes) {
        return std::nullopt;
    }
    return PropertyValue::data(std::move(*bytes));
}

// Holds the state between expat's callbacks. Failure is final: once failed_ is set, start(), end()
// and characters() do nothing. The parser is borrowed and must stay alive while callbacks can
// still reach fail().
class Builder {
public:
    Builder(XML_Parser parser, int maxDepth) : parser_(parser), maxDepth_(maxDepth) {}

    bool failed() const { return failed_; }
    // Moves the value out, so it is meant to be called once, after the parse has finished.
    std::optional<PropertyValue> takeRoot() { return failed_ ? std::nullopt : std::move(root_); }

    void start(const char* name) {
        // Expat may still deliver some callbacks after it has been told to stop, so each one
        // checks the flag first.
        if (failed_) return;
        auto element = elementNamed(name);
        if (!element || (!frames_.empty() && isLeaf(frames_.back().element))) {
            return fail();  // unknown element, or an element inside a text value
        }
        if (*element == Element::plist) {
            if (started_) return fail();  // only as the document element
        } else if (*element == Element::key) {
            // A pending key means that the previous one has not received its value, so two keys in
            // a row are refused.
            if (frames_.empty() || frames_.back().element != Element::dict || frames_.back().key) return fail();
        } else {
            // A value sits as deep as the containers around it.
            if (!canTakeValue() || containers_ > maxDepth_) return fail();
        }
        started_ = true;
        // Counted after the depth check, so a container is judged by those around it and not by
        // itself. end() takes the count back.
        if (isContainer(*element)) ++containers_;
        frames_.push_back(Frame{*element, {}, {}, std::nullopt});
        // One buffer serves the whole document, because a text element cannot contain another
        // element that would overwrite it.
        text_.clear();
    }

    void end() {
        if (failed_ || frames_.empty()) return;
        // The frame leaves the stack before the switch, so that frames_.back() below, and in
        // attach(), is the parent.
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        switch (frame.element) {
        case Element::plist:
            if (!root_) fail();  // an empty document
            return;
        case Element::dict:
            --containers_;
            if (frame.key) return fail();  // a key without its value
            return attach(PropertyValue(std::move(frame.dict)));
        case Element::array:
            --containers_;
            return attach(PropertyValue(std::move(frame.array)));
        case Element::key:
            // start() admits a key only inside a dictionary, so the parent exists and is one. The
            // key waits there for the next value.
            frames_.back().key = std::move(text_);
            return;
        case Element::string:
            return attach(PropertyValue(std::move(text_)));
        // A converter that returns nothing makes attach() fail the document.
        case Element::integer:
            return attach(integerValue(text_));
        case Element::real:
            return attach(realValue(text_));
        case Element::date:
            return attach(dateValue(text_));
        case Element::data:
            return attach(dataValue(text_));
        case Element::trueValue:
        case Element::falseValue:
            if (!isAllSpace(text_)) return fail();
            return attach(PropertyValue(frame.element == Element::trueValue));
        }
    }

    void characters(const char* text, int length) {
        if (failed_ || frames_.empty()) return;
        const std::string_view chunk(text, static_cast<std::size_t>(length));
        if (isLeaf(frames_.back().element)) {
            // Expat may split one text over several calls, so the pieces are joined here and
            // converted only in end().
            text_.append(chunk);
        } else if (!isAllSpace(chunk)) {
            fail();  // text between the elements of a container
        }
    }

    void fail() {
        if (!failed_) {
            failed_ = true;
            // XML_FALSE makes the stop final: XML_Parse then returns an error, and read() gives
            // nothing.
            XML_StopParser(parser_, XML_FALSE);
        }
    }

private:
    // An open element. `array` and `dict` collect the children of a container; `key` is the
    // dictionary key still waiting for its value.
    struct Frame {
        Element element;
        PropertyArray array;
        PropertyDictionary dict;
        std::optional<std::string> key;
    };

    static bool isLeaf(Element e) { return !isContainer(e) && e != Element::plist; }

    // A value may open at the top of the document, as the one value of
    // <plist>, in an array, or in a dictionary after its key.
    bool canTakeValue() const {
        // Lets a bare value without <plist> around it be the document.
        if (frames_.empty()) return !started_;
        const Frame& parent = frames_.back();
        switch (parent.element) {
        case Element::plist: return !root_;
        case Element::array: return true;
        case Element::dict: return parent.key.has_value();
        default: return false;
        }
    }

    void attach(std::optional<PropertyValue> value) {
        if (!value) return fail();
        if (frames_.empty() || frames_.back().element == Element::plist) {
            root_ = std::move(value);
            return;
        }
        Frame& parent = frames_.back();
        if (parent.element == Element::array) {
            parent.array.push_back(std::move(*value));
        } else {
            // A repeated key replaces the earlier value: "a" with 1 and then "a" with 2 leaves 2.
            parent.dict.insert_or_assign(std::move(*parent.key), std::move(*value));
            // Moving from the string leaves the optional engaged. Without the reset, the next key
            // would be refused and a value without a key accepted.
            parent.key.reset();
        }
    }

    XML_Parser parser_;
    int maxDepth_;
    std::vector<Frame> frames_;
    std::string text_;
    std::optional<PropertyValue> root_;
    int containers_ = 0;
    // Set by the first accepted element and never cleared; it keeps <plist> from appearing
    // anywhere but at the top.
    bool started_ = false;
    bool failed_ = false;
};

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

Builder& builderOf(void* userData) { return *static_cast<Builder*>(userData); }

} // namespace

// The parser is declared before the builder and so is destroyed after it. The callbacks are plain
// C functions without captures, so they find the builder through the user data pointer.
std::optional<PropertyValue> XmlPropertyListReader::read(std::string_view document, int maxDepth) {
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
    if (!parser) {
        return std::nullopt;
    }
    Builder builder(parser.get(), maxDepth);
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(
        parser.get(), [](void* user, const XML_Char* name, const XML_Char**) { builderOf(user).start(name); },
        [](void* user, const XML_Char*) { builderOf(user).end(); });
    XML_SetCharacterDataHandler(parser.get(), [](void* user, const XML_Char* text, int length) {
        builderOf(user).characters(text, length);
    });
    // Entities are never expanded: a declaration, or a reference to an entity
    // the parser does not know, refuses the document.
    XML_SetEntityDeclHandler(parser.get(), [](void* user, const XML_Char*, int, const XML_Char*, int,
                                              const XML_Char*, const XML_Char*, const XML_Char*,
                                              const XML_Char*) { builderOf(user).fail(); });
    XML_SetSkippedEntityHandler(parser.get(),
                                [](void* user, const XML_Char*, int) { builderOf(user).fail(); });

    // XML_Parse takes its length as an int, so a large document is fed in pieces of 64 MiB: 150
    // MiB goes in as 64, 64 and 22, the last one marked final.
    constexpr std::size_t kChunk = 1u << 26;
    // The body runs at least once, so an empty document also reaches expat, which refuses it for
    // having no element.
    do {
        const std::size_t size = std::min(document.size(), kChunk);
        const bool last = size == document.size();
        if (XML_Parse(parser.get(), document.data(), static_cast<int>(size), last ? XML_TRUE : XML_FALSE) !=
            XML_STATUS_OK) {
            return std::nullopt;
        }
        document.remove_prefix(size);
    } while (!document.empty());
    return builder.takeRoot();
}

} // namespace platform
