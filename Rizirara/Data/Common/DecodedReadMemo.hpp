#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace rizirara {

// The last decoded value of each cached read, kept with the exact bytes it
// was decoded from, so that reading the same stored bytes again hands out
// that value instead of decoding them anew. A value is found only for the
// same key and the very same bytes: changed, cleared or other bytes find
// nothing. The key names everything the bytes and their decoding depend on
// (the value's type, the read, the entry, its session kind and languages);
// the caller builds it. Values are shared read-only by every reader, on any
// thread. What is kept is bounded: at most kKeptEntries values and
// kKeptBytes bytes of their sources, the least recently used dropped first;
// bytes longer than kLongestKept are never kept.
class DecodedReadMemo {
public:
    static constexpr std::size_t kKeptEntries = 64;
    static constexpr std::size_t kKeptBytes = 1024 * 1024;
    static constexpr std::size_t kLongestKept = 64 * 1024;

    // The value kept under `key` when it was decoded from exactly `bytes`;
    // null otherwise.
    static std::shared_ptr<const void> find(const std::string& key, const std::string& bytes);
    // Keeps `value`, decoded from `bytes`, under `key`, in place of what was
    // kept there; bytes that are too long drop what was kept instead.
    static void keep(const std::string& key, std::string bytes, std::shared_ptr<const void> value);
    // Forgets the value kept under `key` (its bytes are gone or do not decode).
    static void drop(const std::string& key);
};

} // namespace rizirara
