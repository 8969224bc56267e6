#include "Platform/Text/Graphemes.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/utext.h>

namespace platform {
namespace {

// Whether every character of the text is well-formed UTF-8 below U+0300:
// ASCII, Latin-1 and the Latin extensions (one byte, or a lead byte C2-CB
// and one continuation byte). None of those combines with another character
// but CR with LF, so the break rules need not run for them.
bool belowCombiningMarks(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) continue;
        if (c < 0xC2 || c > 0xCB || i + 1 >= text.size()) return false;
        if ((static_cast<unsigned char>(text[++i]) & 0xC0) != 0x80) return false;
    }
    return true;
}

// Calls visit(offset) for every cluster boundary after 0, in order, the end of
// the text included; nothing for the empty text.
template <typename Visit>
void walkBoundaries(std::string_view text, Visit visit) {
    if (text.empty()) {
        return;
    }
    // Text of Latin letters alone (most ids, numbers, names and words in
    // English and Spanish) breaks after every character but the carriage
    // return of a CR LF pair.
    if (belowCombiningMarks(text)) {
        for (std::size_t i = 0; i < text.size();) {
            i += static_cast<unsigned char>(text[i]) < 0x80 ? 1 : 2;
            if (text[i - 1] == '\r' && i < text.size() && text[i] == '\n') {
                continue;
            }
            visit(i);
        }
        return;
    }
    // One prototype for the process; each call works on its own clone.
    static const std::unique_ptr<icu::BreakIterator> prototype = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(it) : nullptr;
    }();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(prototype ? prototype->clone() : nullptr);
    UText* ut = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status) || !it) {
        utext_close(ut);
        // Without break data, fall back to one byte per character.
        for (std::size_t i = 1; i <= text.size(); ++i) {
            visit(i);
        }
        return;
    }
    it->setText(ut, status);
    std::size_t last = 0;
    for (int32_t b = it->next(); b != icu::BreakIterator::DONE; b = it->next()) {
        last = static_cast<std::size_t>(b);
        visit(last);
    }
    utext_close(ut);
    if (last != text.size()) {
        visit(text.size());
    }
}

// Byte offsets of every cluster boundary, 0 and text.size() included.
std::vector<std::size_t> allBoundaries(std::string_view text) {
    std::vector<std::size_t> out;
    out.reserve(text.size() + 1);
    out.push_back(0);
    walkBoundaries(text, [&](std::size_t offset) { out.push_back(offset); });
    return out;
}

} // namespace

std::vector<std::size_t> Graphemes::boundaries(std::string_view text) { return allBoundaries(text); }

std::vector<std::string> Graphemes::split(std::string_view text) {
    const auto b = allBoundaries(text);
    std::vector<std::string> out;
    out.reserve(b.size() - 1);
    for (std::size_t i = 1; i < b.size(); ++i) {
        out.emplace_back(text.substr(b[i - 1], b[i] - b[i - 1]));
    }
    return out;
}

std::size_t Graphemes::count(std::string_view text) {
    // Plain ASCII: a character a byte, a CR LF pair one. The top bits are
    // checked eight bytes at a time.
    bool ascii = true;
    std::size_t i = 0;
    for (; ascii && i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        ascii = (word & 0x8080808080808080ULL) == 0;
    }
    for (; ascii && i < text.size(); ++i) ascii = static_cast<unsigned char>(text[i]) < 0x80;
    if (ascii) {
        std::size_t pairs = 0;
        for (auto at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
            if (at + 1 < text.size() && text[at + 1] == '\n') ++pairs;
        }
        return text.size() - pairs;
    }
    if (belowCombiningMarks(text)) {
        // A character a lead byte, a CR LF pair one.
        std::size_t characters = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const auto c = static_cast<unsigned char>(text[at]);
            characters += (c & 0xC0) != 0x80 && !(c == '\n' && at > 0 && text[at - 1] == '\r');
        }
        return characters;
    }
    std::size_t characters = 0;
    walkBoundaries(text, [&](std::size_t) { ++characters; });
    return characters;
}

std::string Graphemes::prefix(std::string_view text, std::size_t n) {
    const auto b = allBoundaries(text);
    if (n + 1 >= b.size()) {
        return std::string(text);
    }
    return std::string(text.substr(0, b[n]));
}

std::vector<std::string> Graphemes::pieces(std::string_view text, std::size_t perPiece) {
    std::vector<std::string> out;
    if (perPiece == 0) {
        if (!text.empty()) {
            out.emplace_back(text);
        }
        return out;
    }
    std::size_t start = 0;
    std::size_t count = 0;
    walkBoundaries(text, [&](std::size_t offset) {
        if (++count == perPiece) {
            out.emplace_back(text.substr(start, offset - start));
            start = offset;
            count = 0;
        }
    });
    if (start < text.size()) {
        out.emplace_back(text.substr(start));
    }
    return out;
}

} // namespace platform
