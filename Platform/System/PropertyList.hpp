#pragma once

#include "Platform/System/PropertyValue.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Property-list documents.
//
// Binary documents ("bplist00") are read and written; XML documents are read
// (XmlPropertyListReader). Reader and writer follow the same value rules, so
// whatever is read can be written back:
//  - integers are 64-bit signed; a document holding one outside that range is
//    refused rather than wrapped;
//  - text is UTF-8 (a binary ASCII string with a byte past 0x7F, or UTF-16
//    text with a surrogate that is not part of a pair, is refused);
//  - an archive's object reference (UID) stays one, up to 32 bits;
//  - values nest at most kMaxDepth containers deep;
//  - dates are seconds since 2001-01-01 as a double, as the binary format
//    stores them: exact to the microsecond for several decades around that
//    date. XML dates carry whole seconds.
class PropertyList {
public:
    // The deepest a value may sit below the root (the root is at depth 0).
    static constexpr int kMaxDepth = 512;

    // Reads a binary or XML document; nullopt when the bytes are not a
    // well-formed one (bad offsets, cycles, unknown object kinds, malformed
    // values), or when the objects a binary document shares between
    // containers would expand to far more than the document's own size.
    static std::optional<PropertyValue> parse(const std::string& bytes);
    // nullopt when a text is not valid UTF-8 (it has no representation), a
    // date lies beyond what the format holds (some 285,000 years from 2001),
    // or the value nests deeper than kMaxDepth.
    static std::optional<std::string> toBinary(const PropertyValue& value);

    // A value encoded once as an element of an array root, so that a list
    // that changes by whole elements is written again without encoding its
    // elements again. Copies share the encoding.
    class EncodedElement {
    public:
        struct Parts;
        // nullopt when the value has no stored form.
        static std::optional<EncodedElement> encode(const PropertyValue& value);
        const Parts& parts() const { return *parts_; }

    private:
        explicit EncodedElement(std::shared_ptr<const Parts> parts) : parts_(std::move(parts)) {}
        std::shared_ptr<const Parts> parts_;
    };
    // The document whose root is the array of those elements: the same bytes
    // as toBinary() of the array of their values.
    static std::optional<std::string> toBinary(const std::vector<EncodedElement>& root);
};

} // namespace platform
