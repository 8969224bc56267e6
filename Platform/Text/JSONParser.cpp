#include "Platform/Text/JSONParser.hpp"

#include <locale.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace platform {

namespace {

using Json = nlohmann::json;

// The longest part of a repeated name a message quotes.
constexpr std::size_t kQuotedNameBytes = 40;

// The bytes a text holds as they stand: printable ASCII but the quote and the
// backslash. Anything else in a text is looked at on its own (an escape, the
// text's end, a control character, the start of a UTF-8 sequence).
constexpr std::array<bool, 256> plainTextBytes() {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}
constexpr std::array<bool, 256> kPlain = plainTextBytes();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the UTF-8 sequence at `p` (at most `left` bytes), or 0 when
// it is not one: overlong forms, surrogates and code points past U+10FFFF
// are refused, as the JSON grammar's UTF-8 is.
std::size_t utf8Sequence(const unsigned char* p, std::size_t left) {
    auto in = [&](std::size_t i, unsigned char low, unsigned char high) {
        return i < left && p[i] >= low && p[i] <= high;
    };
    const unsigned char lead = p[0];
    if (lead >= 0xC2 && lead <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
    if (lead == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
        return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (lead == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (lead == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    return 0;
}

void appendUTF8(std::string& out, std::uint32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// A number the shortest way does not read (one beyond a double's range):
// read as the C library reads it, in the C locale whatever the program's is,
// so that one too small is the nearest value (or 0) and one too large is
// infinite.
double readOutOfRange(const char* begin, const char* end) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string token(begin, end);
    return strtod_l(token.c_str(), nullptr, c);
}

// Reads one JSON text (RFC 8259, UTF-8, an optional byte order mark first)
// into the library's values, by recursive descent bounded by the nesting it
// allows. It stops at the first fault: a level beyond the bound, a name an
// object already holds, or anything the grammar does not take, with nothing
// more of the text read. The values are those the library's own reader
// makes of the same text: a whole number without a sign an unsigned one, with
// a minus sign a signed one, either beyond its range and every other number a
// double (one beyond a double's range is refused).
class Reader {
public:
    Reader(std::string_view text, int depth)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), depth_(depth) {}

    bool document(Json& out) {
        if (end_ - p_ >= 3 && static_cast<unsigned char>(p_[0]) == 0xEF &&
            static_cast<unsigned char>(p_[1]) == 0xBB && static_cast<unsigned char>(p_[2]) == 0xBF) {
            p_ += 3;
        }
        skipSpace();
        if (!value(out)) return false;
        skipSpace();
        return p_ == end_ || fault("text after the value");
    }

    JSONParser::Failure failure() const { return failure_; }
    const std::string& message() const { return message_; }
    const std::string& repeatedName() const { return repeated_; }

private:
    bool fault(const char* what) {
        failure_ = JSONParser::Failure::notJSON;
        message_ = std::string("JSON text could not be read: ") + what + " at byte " + std::to_string(p_ - begin_);
        return false;
    }

    void skipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool value(Json& out) {
        if (p_ == end_) return fault("the end of the text where a value belongs");
        switch (*p_) {
            case '{': return object(out);
            case '[': return array(out);
            case '"':
                out = Json::value_t::string;
                return text(out.get_ref<Json::string_t&>());
            case 't': return word("true", out, true);
            case 'f': return word("false", out, false);
            case 'n': return word("null", out, nullptr);
            default: return number(out);
        }
    }

    template <typename Value>
    bool word(std::string_view spelled, Json& out, Value made) {
        if (static_cast<std::size_t>(end_ - p_) < spelled.size() || std::string_view(p_, spelled.size()) != spelled) {
            return fault("a word that is not true, false or null");
        }
        p_ += spelled.size();
        out = made;
        return true;
    }

    bool open() {
        if (open_ >= depth_) {
            failure_ = JSONParser::Failure::tooDeep;
            message_ = "JSON text nests deeper than " + std::to_string(depth_) + " levels";
            return false;
        }
        ++open_;
        ++p_;
        skipSpace();
        return true;
    }

    bool object(Json& out) {
        if (!open()) return false;
        out = Json::value_t::object;
        auto& members = out.get_ref<Json::object_t&>();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            --open_;
            return true;
        }
        for (;;) {
            if (p_ == end_ || *p_ != '"') return fault("a member without a quoted name");
            std::string name;
            if (!text(name)) return false;
            skipSpace();
            if (p_ == end_ || *p_ != ':') return fault("a member's name without its colon");
            ++p_;
            skipSpace();
            // try_emplace leaves `name` as it was when the name is there already.
            auto [member, added] = members.try_emplace(std::move(name));
            if (!added) {
                failure_ = JSONParser::Failure::repeatedName;
                repeated_ = name.substr(0, kQuotedNameBytes);
                message_ = "JSON text names \"" + repeated_ + "\" twice in one object";
                return false;
            }
            if (!value(member->second)) return false;
            skipSpace();
            if (p_ < end_ && *p_ == ',') {
                ++p_;
                skipSpace();
                continue;
            }
            if (p_ < end_ && *p_ == '}') {
                ++p_;
                --open_;
                return true;
            }
            return fault("an object's members not followed by a comma or its end");
        }
    }

    bool array(Json& out) {
        if (!open()) return false;
        out = Json::value_t::array;
        auto& elements = out.get_ref<Json::array_t&>();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            --open_;
            return true;
        }
        for (;;) {
            // The element is read in place; nothing is added to the list
            // while it is being read, so it stays where it is.
            if (!value(elements.emplace_back())) return false;
            skipSpace();
            if (p_ < end_ && *p_ == ',') {
                ++p_;
                skipSpace();
                continue;
            }
            if (p_ < end_ && *p_ == ']') {
                ++p_;
                --open_;
                return true;
            }
            return fault("an array's elements not followed by a comma or its end");
        }
    }

    // A quoted text (p_ on its opening quote) into `out`: runs of plain bytes
    // are copied at once, escapes and UTF-8 sequences are checked one by one.
    bool text(std::string& out) {
        ++p_;
        const char* run = p_;
        for (;;) {
            while (p_ < end_ && kPlain[static_cast<unsigned char>(*p_)]) ++p_;
            if (p_ == end_) return fault("a text without its closing quote");
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(run, p_);
                ++p_;
                return true;
            }
            if (c == '\\') {
                out.append(run, p_);
                if (!escape(out)) return false;
                run = p_;
                continue;
            }
            if (c < 0x20) return fault("a control character in a text");
            const std::size_t length = utf8Sequence(reinterpret_cast<const unsigned char*>(p_),
                                                    static_cast<std::size_t>(end_ - p_));
            if (length == 0) return fault("bytes in a text that are not UTF-8");
            p_ += length;
        }
    }

    // Four hex digits after "\u" (p_ on the "u"), as a code unit.
    bool codeUnit(std::uint32_t& unit) {
        if (end_ - p_ < 5) return fault("an escape without its four hex digits");
        unit = 0;
        for (int i = 1; i <= 4; ++i) {
            const char h = p_[i];
            unit <<= 4;
            if (h >= '0' && h <= '9') unit |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f') unit |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') unit |= static_cast<std::uint32_t>(h - 'A' + 10);
            else return fault("an escape without its four hex digits");
        }
        p_ += 5;
        return true;
    }

    // An escape (p_ on its backslash), appended as the character it stands for.
    bool escape(std::string& out) {
        ++p_;
        if (p_ == end_) return fault("a text without its closing quote");
        switch (*p_) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t unit = 0;
                if (!codeUnit(unit)) return false;
                if (unit >= 0xDC00 && unit <= 0xDFFF) return fault("the second half of a surrogate pair alone");
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') {
                        return fault("the first half of a surrogate pair alone");
                    }
                    ++p_;
                    if (!codeUnit(low)) return false;
                    if (low < 0xDC00 || low > 0xDFFF) return fault("the first half of a surrogate pair alone");
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUTF8(out, unit);
                return true;
            }
            default: return fault("an escape that JSON does not have");
        }
        ++p_;
        return true;
    }

    bool digits() {
        if (p_ == end_ || !isDigit(*p_)) return false;
        while (p_ < end_ && isDigit(*p_)) ++p_;
        return true;
    }

    bool number(Json& out) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ < end_ && *p_ == '0') {
            ++p_;
        } else if (!digits()) {
            p_ = start;
            return fault("a value that is none of JSON's");
        }
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (!digits()) return fault("a number without digits after its point");
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!digits()) return fault("a number without digits in its exponent");
        }
        if (whole) {
            if (negative) {
                std::int64_t n = 0;
                if (std::from_chars(start, p_, n).ec == std::errc()) {
                    out = n;
                    return true;
                }
            } else {
                std::uint64_t n = 0;
                if (std::from_chars(start, p_, n).ec == std::errc()) {
                    out = n;
                    return true;
                }
            }
        }
        double d = 0;
        const auto read = std::from_chars(start, p_, d);
        if (read.ec == std::errc::result_out_of_range) {
            d = readOutOfRange(start, p_);
        } else if (read.ec != std::errc() || read.ptr != p_) {
            return fault("a number that does not read");
        }
        if (!std::isfinite(d)) return fault("a number beyond a double's range");
        out = d;
        return true;
    }

    const char* const begin_;
    const char* p_;
    const char* const end_;
    const int depth_;
    int open_ = 0;
    JSONParser::Failure failure_ = JSONParser::Failure::none;
    std::string message_;
    std::string repeated_;
};

} // namespace

JSONParser::Result JSONParser::read(std::string_view text, int depth) {
    Result result;
    Reader reader(text, std::clamp(depth, 0, maxDepth));
    if (!reader.document(result.value)) {
        result.failure = reader.failure();
        result.message = reader.message();
        result.value = nullptr;
    }
    return result;
}

std::optional<nlohmann::json> JSONParser::parse(std::string_view text) {
    auto result = read(text);
    if (!result) {
        return std::nullopt;
    }
    return std::move(result.value);
}

} // namespace platform
