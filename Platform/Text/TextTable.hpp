#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A table of texts by key read from a JSON object of key to text, kept as its
// keys and texts alone: one block of characters and a sorted index into it.
// An entry whose value is not text (a number, null, an array or an object) is
// not in the table; of a key given twice, the last value counts.
class TextTable {
public:
    // Objects and arrays nested deeper than this refuse the whole table.
    static constexpr int kMaximumDepth = 8;

    // Null when `json` is not an object, does not parse, or nests too deep.
    static std::shared_ptr<const TextTable> parse(std::string_view json);

    // The text of `key`; none when the table has no text for it.
    std::optional<std::string_view> find(std::string_view key) const;

    bool operator==(const TextTable& other) const = default;

private:
    struct Entry {
        std::uint32_t key = 0;
        std::uint32_t keyLength = 0;
        std::uint32_t text = 0;
        std::uint32_t textLength = 0;
        bool operator==(const Entry&) const = default;
    };

    std::string_view keyOf(const Entry& entry) const { return {block_.data() + entry.key, entry.keyLength}; }

    std::string block_;
    std::vector<Entry> entries_;
};

} // namespace platform
