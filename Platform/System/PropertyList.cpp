#include "Platform/System/PropertyList.hpp"

#include "Platform/System/XmlPropertyListReader.hpp"
#include "Platform/Text/Unicode.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// Seconds from 1970-01-01 to 2001-01-01, the format's reference date.
constexpr std::int64_t kReferenceDateMicros = 978307200LL * 1000000LL;
constexpr int kMaxDepth = PropertyList::kMaxDepth;
// Objects may be shared between containers (equal keys and values are often
// stored once), so a small document can describe a huge value. Reading counts
// what it produces, each object as one value plus its bytes, and refuses a
// document once that passes this many times its own size (or kMinBudget,
// whichever is larger).
constexpr std::uint64_t kBudgetPerDocumentByte = 64;
constexpr std::uint64_t kMinBudget = 16u << 20;
constexpr std::uint64_t kObjectCost = sizeof(PropertyValue);

// Dates are kept within this many microseconds of the reference date, so that
// reading one back always fits a TimePoint.
constexpr double kDateLimitMicros = 9.0e18;

std::optional<double> toReferenceSeconds(TimePoint t) {
    std::int64_t micros = 0;
    if (__builtin_sub_overflow(t.time_since_epoch().count(), kReferenceDateMicros, &micros) ||
        static_cast<double>(micros) > kDateLimitMicros || static_cast<double>(micros) < -kDateLimitMicros) {
        return std::nullopt;
    }
    return static_cast<double>(micros) / 1e6;
}

std::optional<TimePoint> fromReferenceSeconds(double seconds) {
    const double micros = std::round(seconds * 1e6);
    if (!std::isfinite(micros) || micros > kDateLimitMicros || micros < -kDateLimitMicros) {
        return std::nullopt;
    }
    return TimePoint(std::chrono::microseconds(static_cast<std::int64_t>(micros) + kReferenceDateMicros));
}

// ---- UTF-8 / UTF-16 ------------------------------------------------------

// Decodes UTF-8 into code points; false on a malformed or overlong sequence,
// a surrogate or a value past U+10FFFF.
bool decodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        char32_t min;
        if ((b0 & 0xE0) == 0xC0) {
            extra = 1, cp = b0 & 0x1F, min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2, cp = b0 & 0x0F, min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3, cp = b0 & 0x07, min = 0x10000;
        } else {
            return false;
        }
        if (i + extra >= text.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// ---- binary writer -------------------------------------------------------

} // namespace

// An encoded element: its bytes without its references, each reference with
// where it goes in those bytes (and the element-local number it names), and
// each object's start as a place in the bytes and the references before it.
struct PropertyList::EncodedElement::Parts {
    struct Reference {
        std::size_t at;
        std::uint64_t object;
    };
    struct Start {
        std::size_t at;
        std::size_t refsBefore;
    };
    std::string bytes;
    std::vector<Reference> refs;
    std::vector<Start> starts;
};

namespace {

class BinaryWriter {
public:
    std::optional<std::string> write(const PropertyValue& root) {
        return writeDocument(withinDepth(root, 0), countObjects(root), [&] { return writeObject(root); });
    }

    // The value's objects as an element of an array root, numbered from 0,
    // with its references and object starts kept apart from its bytes.
    std::optional<PropertyList::EncodedElement::Parts> encodeElement(const PropertyValue& value) {
        if (!withinDepth(value, 1)) {
            return std::nullopt;
        }
        element_.emplace();
        out_.clear();
        nextRef_ = 0;
        if (!writeObject(value)) {
            return std::nullopt;
        }
        element_->bytes = std::move(out_);
        return std::move(element_);
    }

    // An array root of encoded elements: each element's bytes with its
    // references moved to where it lands, the same bytes as write() of the
    // array of their values.
    std::optional<std::string> write(const std::vector<PropertyList::EncodedElement>& root) {
        std::size_t count = 1;
        std::size_t bytes = 0;
        std::size_t refs = root.size();
        for (const auto& element : root) {
            count += element.parts().starts.size();
            bytes += element.parts().bytes.size();
            refs += element.parts().refs.size();
        }
        return writeDocument(true, count, [&] {
            // Header, the root's marker, objects, offset table and trailer.
            out_.reserve(8 + 16 + bytes + refs * static_cast<std::size_t>(refSize_) + count * 8 + 32);
            beginObject();
            appendMarker(0xA0, root.size());
            std::uint64_t ref = nextRef_;
            for (const auto& element : root) {
                appendRef(ref);
                ref += element.parts().starts.size();
            }
            for (const auto& element : root) {
                const auto& parts = element.parts();
                const std::uint64_t base = nextRef_;
                const std::size_t start = out_.size();
                for (const auto& object : parts.starts) {
                    offsets_.push_back(start + object.at + object.refsBefore * static_cast<std::size_t>(refSize_));
                }
                std::size_t copied = 0;
                for (const auto& reference : parts.refs) {
                    out_.append(parts.bytes, copied, reference.at - copied);
                    appendBigEndian(base + reference.object, refSize_);
                    copied = reference.at;
                }
                out_.append(parts.bytes, copied);
                nextRef_ += parts.starts.size();
            }
            return true;
        });
    }

private:
    template <typename WriteRoot>
    std::optional<std::string> writeDocument(bool storable, std::size_t count, WriteRoot writeRoot) {
        if (!storable) {
            return std::nullopt;  // the reader would refuse it
        }
        refSize_ = count < 0x100 ? 1 : count < 0x10000 ? 2 : count < 0x100000000ULL ? 4 : 8;
        out_ = "bplist00";
        offsets_.clear();
        offsets_.reserve(count);
        nextRef_ = 0;
        if (!writeRoot()) {
            return std::nullopt;
        }
        const std::uint64_t tableOffset = out_.size();
        int offsetSize = 1;
        for (auto o : offsets_) {
            offsetSize = std::max(offsetSize, bytesFor(o));
        }
        for (auto o : offsets_) {
            appendBigEndian(o, offsetSize);
        }
        out_.append(6, '\0');
        out_.push_back(static_cast<char>(offsetSize));
        out_.push_back(static_cast<char>(refSize_));
        appendBigEndian(offsets_.size(), 8);
        appendBigEndian(0, 8);
        appendBigEndian(tableOffset, 8);
        return std::move(out_);
    }

    static int bytesFor(std::uint64_t v) {
        return v < 0x100 ? 1 : v < 0x10000 ? 2 : v < 0x100000000ULL ? 4 : 8;
    }

    static bool withinDepth(const PropertyValue& v, int depth) {
        if (depth > kMaxDepth) return false;
        if (const auto* a = v.asArray()) {
            return std::all_of(a->begin(), a->end(), [&](const auto& item) { return withinDepth(item, depth + 1); });
        }
        if (const auto* d = v.asDictionary()) {
            return std::all_of(d->begin(), d->end(),
                               [&](const auto& entry) { return withinDepth(entry.second, depth + 1); });
        }
        return true;
    }

    static std::size_t countObjects(const PropertyValue& v) {
        if (const auto* a = v.asArray()) {
            std::size_t n = 1;
            for (const auto& item : *a) n += countObjects(item);
            return n;
        }
        if (const auto* d = v.asDictionary()) {
            std::size_t n = 1;
            for (const auto& [key, item] : *d) n += 1 + countObjects(item);
            return n;
        }
        return 1;
    }

    void appendBigEndian(std::uint64_t v, int size) {
        for (int i = size - 1; i >= 0; --i) {
            out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    }

    void appendDouble(double d) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        appendBigEndian(bits, 8);
    }

    void appendMarker(unsigned char kind, std::size_t length) {
        if (length < 15) {
            out_.push_back(static_cast<char>(kind | length));
            return;
        }
        out_.push_back(static_cast<char>(kind | 0x0F));
        appendInteger(static_cast<std::int64_t>(length));
    }

    void appendInteger(std::int64_t v) {
        if (v < 0) {
            out_.push_back(static_cast<char>(0x13));
            appendBigEndian(static_cast<std::uint64_t>(v), 8);
            return;
        }
        const auto u = static_cast<std::uint64_t>(v);
        const int size = bytesFor(u);
        const int exponent = size == 1 ? 0 : size == 2 ? 1 : size == 4 ? 2 : 3;
        out_.push_back(static_cast<char>(0x10 | exponent));
        appendBigEndian(u, size);
    }

    bool appendString(const std::string& s) {
        // Plain ASCII, the common case, is stored as it is.
        if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            appendMarker(0x50, s.size());
            out_ += s;
            return true;
        }
        std::u32string cps;
        if (!decodeUtf8(s, cps)) {
            return false;
        }
        bool ascii = true;
        for (char32_t cp : cps) ascii = ascii && cp < 0x80;
        if (ascii) {
            appendMarker(0x50, s.size());
            out_ += s;
            return true;
        }
        std::u16string units;
        for (char32_t cp : cps) {
            if (cp < 0x10000) {
                units.push_back(static_cast<char16_t>(cp));
            } else {
                cp -= 0x10000;
                units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
                units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
            }
        }
        appendMarker(0x60, units.size());
        for (char16_t u : units) appendBigEndian(u, 2);
        return true;
    }

    // Numbers the object about to be written and notes where it starts.
    void beginObject() {
        nextRef_++;
        if (element_) {
            element_->starts.push_back({out_.size(), element_->refs.size()});
        } else {
            offsets_.push_back(out_.size());
        }
    }

    // A reference to an object; an element being encoded notes it instead.
    void appendRef(std::uint64_t ref) {
        if (element_) {
            element_->refs.push_back({out_.size(), ref});
        } else {
            appendBigEndian(ref, refSize_);
        }
    }

    // Writes `v` (and its children after it); objects are numbered in the order written.
    bool writeObject(const PropertyValue& v) {
        beginObject();
        if (const auto* b = v.asBool()) {
            out_.push_back(static_cast<char>(*b ? 0x09 : 0x08));
        } else if (const auto* i = v.asInteger()) {
            appendInteger(*i);
        } else if (const auto* d = v.asDouble()) {
            out_.push_back(static_cast<char>(0x23));
            appendDouble(*d);
        } else if (const auto* t = v.asDate()) {
            const auto seconds = toReferenceSeconds(*t);
            if (!seconds) return false;
            out_.push_back(static_cast<char>(0x33));
            appendDouble(*seconds);
        } else if (const auto* data = v.asData()) {
            appendMarker(0x40, data->bytes.size());
            out_ += data->bytes;
        } else if (const auto* s = v.asString()) {
            return appendString(*s);
        } else if (const auto* uid = v.asUID()) {
            const int size = bytesFor(uid->value);
            out_.push_back(static_cast<char>(0x80 | (size - 1)));
            appendBigEndian(uid->value, size);
        } else if (const auto* a = v.asArray()) {
            return writeContainer(0xA0, nullptr, a);
        } else if (const auto* dict = v.asDictionary()) {
            return writeContainer(0xD0, dict, nullptr);
        }
        return true;
    }

    // The container's references point at objects written after it; their
    // numbers follow from the counts, so the references are written first.
    bool writeContainer(unsigned char kind, const PropertyDictionary* dict, const PropertyArray* array) {
        const std::size_t n = dict ? dict->size() : array->size();
        appendMarker(kind, n);
        std::uint64_t ref = nextRef_;
        if (dict) {
            // keys: one object each, written before the values
            for (std::size_t k = 0; k < n; ++k) appendRef(ref++);
            for (const auto& [key, item] : *dict) {
                appendRef(ref);
                ref += countObjects(item);
            }
            for (const auto& [key, item] : *dict) {
                beginObject();
                if (!appendString(key)) return false;
            }
            for (const auto& [key, item] : *dict) {
                if (!writeObject(item)) return false;
            }
            return true;
        }
        for (const auto& item : *array) {
            appendRef(ref);
            ref += countObjects(item);
        }
        for (const auto& item : *array) {
            if (!writeObject(item)) return false;
        }
        return true;
    }

    std::string out_;
    std::vector<std::uint64_t> offsets_;
    std::uint64_t nextRef_ = 0;
    int refSize_ = 1;
    // While an element is encoded: its references and object starts.
    std::optional<PropertyList::EncodedElement::Parts> element_;
};

// ---- binary reader -------------------------------------------------------

class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<PropertyValue> read() {
        if (bytes_.size() < 8 + 32 || bytes_.substr(0, 7) != "bplist0") {
            return std::nullopt;
        }
        const std::size_t trailer = bytes_.size() - 32;
        offsetSize_ = static_cast<unsigned char>(bytes_[trailer + 6]);
        refSize_ = static_cast<unsigned char>(bytes_[trailer + 7]);
        const std::uint64_t count = bigEndian(trailer + 8, 8);
        const std::uint64_t top = bigEndian(trailer + 16, 8);
        tableOffset_ = bigEndian(trailer + 24, 8);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 || count == 0 || top >= count ||
            tableOffset_ < 8 || tableOffset_ > trailer || count > (trailer - tableOffset_) / offsetSize_) {
            return std::nullopt;
        }
        count_ = count;
        budget_ = std::max<std::uint64_t>(kMinBudget, bytes_.size() * kBudgetPerDocumentByte);
        return object(top, 0);
    }

private:
    std::uint64_t bigEndian(std::size_t at, int size) const {
        std::uint64_t v = 0;
        for (int i = 0; i < size; ++i) {
            v = (v << 8) | static_cast<unsigned char>(bytes_[at + i]);
        }
        return v;
    }

    // True when [at, at + size) lies inside the object area.
    bool inside(std::uint64_t at, std::uint64_t size) const {
        return at >= 8 && at <= tableOffset_ && size <= tableOffset_ - at;
    }

    std::optional<std::uint64_t> offsetOf(std::uint64_t ref) const {
        if (ref >= count_) {
            return std::nullopt;
        }
        const std::uint64_t o = bigEndian(tableOffset_ + ref * offsetSize_, offsetSize_);
        if (!inside(o, 1)) {
            return std::nullopt;
        }
        return o;
    }

    // The length of a variable-size object at `at` and where its content starts.
    bool length(std::uint64_t at, std::uint64_t& len, std::uint64_t& start) const {
        const auto marker = static_cast<unsigned char>(bytes_[at]);
        if ((marker & 0x0F) != 0x0F) {
            len = marker & 0x0F;
            start = at + 1;
            return true;
        }
        if (!inside(at + 1, 1)) return false;
        const auto intMarker = static_cast<unsigned char>(bytes_[at + 1]);
        if ((intMarker & 0xF0) != 0x10 || (intMarker & 0x0F) > 3) return false;
        const int size = 1 << (intMarker & 0x0F);
        if (!inside(at + 2, size)) return false;
        len = bigEndian(at + 2, size);
        start = at + 2 + size;
        return true;
    }

    // Counts `bytes` more of output; false once the document asks for more
    // than its budget.
    bool spend(std::uint64_t bytes) {
        if (bytes > budget_ - spent_) {
            return false;
        }
        spent_ += bytes;
        return true;
    }

    std::optional<PropertyValue> object(std::uint64_t ref, int depth) {
        if (depth > kMaxDepth || open_.count(ref) != 0 || !spend(kObjectCost)) {
            return std::nullopt;  // too deep, a container that contains itself, or too much
        }
        auto at = offsetOf(ref);
        if (!at) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes_[*at]);
        const unsigned kind = marker & 0xF0;
        const unsigned low = marker & 0x0F;
        switch (kind) {
        case 0x00:
            if (marker == 0x08) return PropertyValue(false);
            if (marker == 0x09) return PropertyValue(true);
            return std::nullopt;
        case 0x10: {
            if (low > 4) return std::nullopt;
            const int size = 1 << low;
            if (!inside(*at + 1, size)) return std::nullopt;
            // One to four bytes are unsigned, eight bytes are signed. Sixteen
            // bytes carry values past the signed 64-bit range; one that fits
            // (the high half only repeats the sign) is read, others are refused.
            if (size == 16) {
                const std::uint64_t high = bigEndian(*at + 1, 8);
                const std::uint64_t low64 = bigEndian(*at + 9, 8);
                const bool negative = (low64 >> 63) != 0;
                if (high != (negative ? ~std::uint64_t{0} : 0)) return std::nullopt;
                return PropertyValue(static_cast<long long>(static_cast<std::int64_t>(low64)));
            }
            const std::uint64_t v = bigEndian(*at + 1, size);
            return PropertyValue(static_cast<long long>(static_cast<std::int64_t>(v)));
        }
        case 0x20:
        case 0x30: {
            if (kind == 0x30 && marker != 0x33) return std::nullopt;
            if (kind == 0x20 && low != 2 && low != 3) return std::nullopt;
            const int size = 1 << low;
            if (!inside(*at + 1, size)) return std::nullopt;
            double d;
            if (size == 4) {
                auto bits = static_cast<std::uint32_t>(bigEndian(*at + 1, 4));
                float f;
                std::memcpy(&f, &bits, sizeof f);
                d = f;
            } else {
                std::uint64_t bits = bigEndian(*at + 1, 8);
                std::memcpy(&d, &bits, sizeof d);
            }
            if (kind == 0x20) return PropertyValue(d);
            auto t = fromReferenceSeconds(d);
            if (!t) return std::nullopt;
            return PropertyValue(*t);
        }
        case 0x40:
        case 0x50: {
            std::uint64_t len, start;
            if (!length(*at, len, start) || !inside(start, len) || !spend(len)) return std::nullopt;
            std::string s(bytes_.substr(start, len));
            if (kind == 0x40) return PropertyValue::data(std::move(s));
            // ASCII text: a byte past 0x7F has no meaning here, and the text
            // could not be written back.
            if (std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
                return std::nullopt;
            }
            return PropertyValue(std::move(s));
        }
        case 0x60: {
            std::uint64_t len, start;
            if (!length(*at, len, start) || len > tableOffset_ || !inside(start, len * 2) || !spend(len * 3)) {
                return std::nullopt;
            }
            // A surrogate without its partner is not text: it has no UTF-8
            // form, and a replacement would change the document when written back.
            std::string s;
            for (std::uint64_t i = 0; i < len; ++i) {
                const auto u = static_cast<char32_t>(bigEndian(start + 2 * i, 2));
                if (u < 0xD800 || u > 0xDFFF) {
                    Unicode::appendUTF8(s, u);
                    continue;
                }
                const auto lo = u <= 0xDBFF && i + 1 < len ? static_cast<char32_t>(bigEndian(start + 2 * (i + 1), 2))
                                                            : char32_t{0};
                if (lo < 0xDC00 || lo > 0xDFFF) return std::nullopt;
                Unicode::appendUTF8(s, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                ++i;
            }
            return PropertyValue(std::move(s));
        }
        case 0x80: {
            // An archive's object reference: an unsigned number of 32 bits at
            // most, whatever size it is stored in.
            const int size = static_cast<int>(low) + 1;
            if (size > 8 || !inside(*at + 1, size)) return std::nullopt;
            const std::uint64_t uid = bigEndian(*at + 1, size);
            if (uid > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
            return PropertyValue(PropertyUID{static_cast<std::uint32_t>(uid)});
        }
        case 0xA0:
        case 0xD0: {
            std::uint64_t n, start;
            const std::uint64_t refs = kind == 0xD0 ? 2 : 1;
            if (!length(*at, n, start) || n > tableOffset_ || !inside(start, n * refs * refSize_)) {
                return std::nullopt;
            }
            // Every entry becomes a value before its object is read.
            if (!spend(n * kObjectCost)) return std::nullopt;
            open_.insert(ref);
            std::optional<PropertyValue> result;
            if (kind == 0xA0) {
                PropertyArray array;
                array.reserve(n);
                for (std::uint64_t i = 0; i < n; ++i) {
                    auto item = object(bigEndian(start + i * refSize_, refSize_), depth + 1);
                    if (!item) return std::nullopt;
                    array.push_back(std::move(*item));
                }
                result = PropertyValue(std::move(array));
            } else {
                PropertyDictionary dict;
                for (std::uint64_t i = 0; i < n; ++i) {
                    auto key = object(bigEndian(start + i * refSize_, refSize_), depth + 1);
                    if (!key || !key->isString()) return std::nullopt;
                    auto item = object(bigEndian(start + (n + i) * refSize_, refSize_), depth + 1);
                    if (!item) return std::nullopt;
                    dict.insert_or_assign(*key->asString(), std::move(*item));
                }
                result = PropertyValue(std::move(dict));
            }
            open_.erase(ref);
            return result;
        }
        default:
            return std::nullopt;
        }
    }

    std::string_view bytes_;
    int offsetSize_ = 0;
    int refSize_ = 0;
    std::uint64_t count_ = 0;
    std::uint64_t tableOffset_ = 0;
    std::set<std::uint64_t> open_;
    std::uint64_t budget_ = 0;
    std::uint64_t spent_ = 0;
};

} // namespace

std::optional<PropertyValue> PropertyList::parse(const std::string& bytes) {
    if (bytes.compare(0, 6, "bplist") == 0) {
        return BinaryReader(bytes).read();
    }
    return XmlPropertyListReader::read(bytes, kMaxDepth);
}

std::optional<std::string> PropertyList::toBinary(const PropertyValue& value) {
    return BinaryWriter().write(value);
}

std::optional<PropertyList::EncodedElement> PropertyList::EncodedElement::encode(const PropertyValue& value) {
    auto parts = BinaryWriter().encodeElement(value);
    if (!parts) {
        return std::nullopt;
    }
    return EncodedElement(std::make_shared<const Parts>(std::move(*parts)));
}

std::optional<std::string> PropertyList::toBinary(const std::vector<EncodedElement>& root) {
    return BinaryWriter().write(root);
}

} // namespace platform
