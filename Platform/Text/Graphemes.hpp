#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// User-perceived characters (extended grapheme clusters) of UTF-8 text: a
// letter with its combining marks or a composed emoji is one character.
// Ill-formed bytes count as one character each and are kept as they are.
class Graphemes {
public:
    static std::vector<std::string> split(std::string_view text);
    static std::size_t count(std::string_view text);
    // The byte offset where each character starts, and the text's end (0 and
    // text.size(): {0} for the empty text).
    static std::vector<std::size_t> boundaries(std::string_view text);
    // The text cut into pieces of `perPiece` characters (the last one may be
    // shorter); 0 gives the whole text as one piece. Empty text: no piece.
    static std::vector<std::string> pieces(std::string_view text, std::size_t perPiece);
    // The first `n` characters; the whole text when it has `n` or fewer.
    static std::string prefix(std::string_view text, std::size_t n);
};

} // namespace platform
