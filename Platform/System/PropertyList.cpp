#include "Platform/System/PropertyList.hpp"

#include <plist/plist.h>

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
constexpr int kMaxDepth = 512;
// Objects may be shared between containers (equal keys and values are often
// stored once). Expanding them may visit an object many times, but not more
// than this many times the object count (at least kMinVisits in all): a
// document of shared references cannot ask for unbounded work.
constexpr std::uint64_t kVisitsPerObject = 64;
constexpr std::uint64_t kMinVisits = 1u << 16;

double toReferenceSeconds(TimePoint t) {
    const std::int64_t micros = t.time_since_epoch().count() - kReferenceDateMicros;
    return static_cast<double>(micros) / 1e6;
}

std::optional<TimePoint> fromReferenceSeconds(double seconds) {
    const double micros = std::round(seconds * 1e6);
    // Keep within what a TimePoint holds, with the reference offset added.
    constexpr double kLimit = 9.0e18;
    if (!std::isfinite(micros) || micros > kLimit || micros < -kLimit) {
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

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// ---- binary writer -------------------------------------------------------

class BinaryWriter {
public:
    std::optional<std::string> write(const PropertyValue& root) {
        const std::size_t count = countObjects(root);
        refSize_ = count < 0x100 ? 1 : count < 0x10000 ? 2 : count < 0x100000000ULL ? 4 : 8;
        out_ = "bplist00";
        offsets_.clear();
        offsets_.reserve(count);
        nextRef_ = 0;
        if (!writeObject(root)) {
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

private:
    static int bytesFor(std::uint64_t v) {
        return v < 0x100 ? 1 : v < 0x10000 ? 2 : v < 0x100000000ULL ? 4 : 8;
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

    // Writes `v` (and its children after it); objects are numbered in the order written.
    bool writeObject(const PropertyValue& v) {
        nextRef_++;
        offsets_.push_back(out_.size());
        if (const auto* b = v.asBool()) {
            out_.push_back(static_cast<char>(*b ? 0x09 : 0x08));
        } else if (const auto* i = v.asInteger()) {
            appendInteger(*i);
        } else if (const auto* d = v.asDouble()) {
            out_.push_back(static_cast<char>(0x23));
            appendDouble(*d);
        } else if (const auto* t = v.asDate()) {
            out_.push_back(static_cast<char>(0x33));
            appendDouble(toReferenceSeconds(*t));
        } else if (const auto* data = v.asData()) {
            appendMarker(0x40, data->bytes.size());
            out_ += data->bytes;
        } else if (const auto* s = v.asString()) {
            return appendString(*s);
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
            for (std::size_t k = 0; k < n; ++k) appendBigEndian(ref++, refSize_);
            for (const auto& [key, item] : *dict) {
                appendBigEndian(ref, refSize_);
                ref += countObjects(item);
            }
            for (const auto& [key, item] : *dict) {
                nextRef_++;
                offsets_.push_back(out_.size());
                if (!appendString(key)) return false;
            }
            for (const auto& [key, item] : *dict) {
                if (!writeObject(item)) return false;
            }
            return true;
        }
        for (const auto& item : *array) {
            appendBigEndian(ref, refSize_);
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
        // count is below the document size (checked above), so this cannot overflow.
        maxVisits_ = std::max<std::uint64_t>(kMinVisits, count * kVisitsPerObject);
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

    std::optional<PropertyValue> object(std::uint64_t ref, int depth) {
        if (depth > kMaxDepth || open_.count(ref) != 0 || ++visits_ > maxVisits_) {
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
            // 16-byte integers: the low 64 bits carry the value we can hold.
            const std::uint64_t v = size == 16 ? bigEndian(*at + 9, 8) : bigEndian(*at + 1, size);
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
            if (!length(*at, len, start) || !inside(start, len)) return std::nullopt;
            std::string s(bytes_.substr(start, len));
            if (kind == 0x40) return PropertyValue::data(std::move(s));
            return PropertyValue(std::move(s));
        }
        case 0x60: {
            std::uint64_t len, start;
            if (!length(*at, len, start) || len > tableOffset_ || !inside(start, len * 2)) return std::nullopt;
            std::string s;
            for (std::uint64_t i = 0; i < len; ++i) {
                char32_t u = static_cast<char32_t>(bigEndian(start + 2 * i, 2));
                if (u >= 0xD800 && u <= 0xDBFF && i + 1 < len) {
                    const auto lo = static_cast<char32_t>(bigEndian(start + 2 * (i + 1), 2));
                    if (lo >= 0xDC00 && lo <= 0xDFFF) {
                        appendUtf8(s, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                        ++i;
                        continue;
                    }
                }
                appendUtf8(s, (u >= 0xD800 && u <= 0xDFFF) ? char32_t{0xFFFD} : u);
            }
            return PropertyValue(std::move(s));
        }
        case 0x80: {
            const int size = static_cast<int>(low) + 1;
            if (size > 8 || !inside(*at + 1, size)) return std::nullopt;
            return PropertyValue(static_cast<long long>(bigEndian(*at + 1, size)));
        }
        case 0xA0:
        case 0xD0: {
            std::uint64_t n, start;
            const std::uint64_t refs = kind == 0xD0 ? 2 : 1;
            if (!length(*at, n, start) || n > tableOffset_ || !inside(start, n * refs * refSize_)) {
                return std::nullopt;
            }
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
    std::uint64_t visits_ = 0;
    std::uint64_t maxVisits_ = 0;
};

// ---- XML through libplist ------------------------------------------------

struct PlistDeleter {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};

std::optional<PropertyValue> fromNode(plist_t node, int depth) {
    if (node == nullptr || depth > kMaxDepth) {
        return std::nullopt;
    }
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return PropertyValue(b != 0);
    }
    case PLIST_UINT:
    case PLIST_UID: {
        uint64_t v = 0;
        if (plist_get_node_type(node) == PLIST_UINT) {
            plist_get_uint_val(node, &v);
        } else {
            plist_get_uid_val(node, &v);
        }
        return PropertyValue(static_cast<long long>(static_cast<std::int64_t>(v)));
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return PropertyValue(d);
    }
    case PLIST_STRING: {
        char* s = nullptr;
        plist_get_string_val(node, &s);
        std::string text = s ? s : "";
        std::free(s);
        return PropertyValue(std::move(text));
    }
    case PLIST_DATA: {
        char* d = nullptr;
        uint64_t len = 0;
        plist_get_data_val(node, &d, &len);
        std::string bytes = d ? std::string(d, len) : std::string();
        std::free(d);
        return PropertyValue::data(std::move(bytes));
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        // XML dates have whole seconds.
        return PropertyValue(TimePoint(std::chrono::microseconds(static_cast<std::int64_t>(sec) * 1000000LL +
                                                                  kReferenceDateMicros)));
    }
    case PLIST_ARRAY: {
        PropertyArray array;
        const uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i) {
            auto item = fromNode(plist_array_get_item(node, i), depth + 1);
            if (!item) return std::nullopt;
            array.push_back(std::move(*item));
        }
        return PropertyValue(std::move(array));
    }
    case PLIST_DICT: {
        PropertyDictionary dict;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        bool ok = true;
        while (ok) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &key, &item);
            if (item == nullptr) {
                std::free(key);
                break;
            }
            auto value = fromNode(item, depth + 1);
            if (value && key != nullptr) {
                dict.insert_or_assign(key, std::move(*value));
            } else {
                ok = false;
            }
            std::free(key);
        }
        std::free(it);
        if (!ok) return std::nullopt;
        return PropertyValue(std::move(dict));
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<PropertyValue> PropertyList::parse(const std::string& bytes) {
    if (bytes.compare(0, 6, "bplist") == 0) {
        return BinaryReader(bytes).read();
    }
    if (bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max()) {
        return std::nullopt;
    }
    plist_t root = nullptr;
    plist_from_xml(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    std::unique_ptr<void, PlistDeleter> guard(root);
    return fromNode(root, 0);
}

std::optional<std::string> PropertyList::toBinary(const PropertyValue& value) {
    return BinaryWriter().write(value);
}

} // namespace platform
