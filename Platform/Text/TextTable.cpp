#include "Platform/Text/TextTable.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

using Json = nlohmann::json;

// Takes the top object's entries as the reader meets them, without building a
// value of the document: an entry's text, or none for a value of another kind.
class EntryReader {
public:
    std::vector<std::pair<std::string, std::optional<std::string>>> entries;

    bool null() { return value(); }
    bool boolean(bool) { return value(); }
    bool number_integer(Json::number_integer_t) { return value(); }
    bool number_unsigned(Json::number_unsigned_t) { return value(); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return value(); }
    bool binary(Json::binary_t&) { return value(); }
    bool string(Json::string_t& text) {
        if (open_ == 1) {
            entries.emplace_back(std::move(key_), std::move(text));
            return true;
        }
        return value();
    }
    bool key(Json::string_t& name) {
        if (open_ > TextTable::kMaximumDepth) return false;
        if (open_ == 1) key_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t) { return start(); }
    bool start_array(std::size_t) {
        if (open_ == 0) return false;  // the table is an object
        return start();
    }
    bool end_object() { return end(); }
    bool end_array() { return end(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    // A value at the top is no table; one inside the top object is an entry
    // that is not text; one deeper is only bounded.
    bool value() {
        if (open_ == 0 || open_ > TextTable::kMaximumDepth) return false;
        if (open_ == 1) entries.emplace_back(std::move(key_), std::nullopt);
        return true;
    }
    bool start() {
        if (open_ > TextTable::kMaximumDepth) return false;
        if (open_ == 1) entries.emplace_back(std::move(key_), std::nullopt);
        ++open_;
        return true;
    }
    bool end() {
        --open_;
        return true;
    }

    int open_ = 0;
    std::string key_;
};

} // namespace

std::shared_ptr<const TextTable> TextTable::parse(std::string_view json) {
    EntryReader reader;
    try {
        if (!Json::sax_parse(json, &reader)) return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
    auto& entries = reader.entries;
    // The last of a key's entries counts: sorted by key (keeping their order),
    // the last of a run of the same key is the one given last.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto table = std::make_shared<TextTable>();
    std::size_t characters = 0;
    for (const auto& [key, text] : entries) characters += key.size() + (text ? text->size() : 0);
    if (characters > std::numeric_limits<std::uint32_t>::max()) return nullptr;
    table->block_.reserve(characters);
    for (std::size_t at = 0; at < entries.size(); ++at) {
        if (at + 1 < entries.size() && entries[at + 1].first == entries[at].first) continue;
        const auto& [key, text] = entries[at];
        if (!text) continue;
        Entry entry;
        entry.key = static_cast<std::uint32_t>(table->block_.size());
        entry.keyLength = static_cast<std::uint32_t>(key.size());
        table->block_ += key;
        entry.text = static_cast<std::uint32_t>(table->block_.size());
        entry.textLength = static_cast<std::uint32_t>(text->size());
        table->block_ += *text;
        table->entries_.push_back(entry);
    }
    table->block_.shrink_to_fit();
    table->entries_.shrink_to_fit();
    return table;
}

std::optional<std::string_view> TextTable::find(std::string_view key) const {
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                     [this](const Entry& entry, std::string_view k) { return keyOf(entry) < k; });
    if (at == entries_.end() || keyOf(*at) != key) return std::nullopt;
    return std::string_view(block_.data() + at->text, at->textLength);
}

} // namespace platform
