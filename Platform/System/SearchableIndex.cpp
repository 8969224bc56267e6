/*
 * Keeps entries in a vector and searches them by linear scan. A request is checked against the
 * registered failures, then merged into the entries, and only then is its outcome posted to the
 * serial queue.
 */
#include "Platform/System/SearchableIndex.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Text/Unicode.hpp"

#include <algorithm>

namespace platform {

namespace {

std::shared_ptr<SearchableIndex>& defaultSearchableIndex() {
    // Never deleted, so the slot stays usable during static destruction at exit.
    static auto* index = new std::shared_ptr<SearchableIndex>();
    return *index;
}

} // namespace

std::shared_ptr<SearchableIndex> SearchableIndex::defaultIndex() {
    auto& index = defaultSearchableIndex();
    if (!index) index = std::make_shared<SearchableIndex>();
    return index;
}

void SearchableIndex::setDefaultIndex(std::shared_ptr<SearchableIndex> index) {
    defaultSearchableIndex() = std::move(index);
}

void SearchableIndex::indexSearchableItems(const std::vector<SearchableItem>& items, Completion completion) {
    std::optional<std::string> error;
    for (const auto& item : items) {
        // With several failing items, the last one's error is reported.
        if (auto failure = failures_.find(item.uniqueIdentifier); failure != failures_.end()) error = failure->second;
    }
    if (!error) {
        for (const auto& item : items) {
            // Looked up afresh for each item, so when one request repeats an identifier, the later
            // item overwrites the earlier in its place.
            auto held = std::find_if(items_.begin(), items_.end(), [&item](const SearchableItem& entry) {
                return entry.uniqueIdentifier == item.uniqueIdentifier;
            });
            if (held != items_.end()) {
                *held = item;
            } else {
                items_.push_back(item);
            }
        }
    }
    // Posted on success and failure alike; the captured copies outlive this call.
    if (completion) completions_->async([completion, error] { completion(error); });
}

std::vector<SearchableItem> SearchableIndex::search(const std::string& text) const {
    const std::string wanted = Unicode::lowercased(text);
    auto holds = [&wanted](const std::string& field) {
        // Matches anywhere in the field, not just at word starts: "CAF" finds "Decaf".
        return Unicode::lowercased(field).find(wanted) != std::string::npos;
    };
    std::vector<SearchableItem> found;
    for (const auto& item : items_) {
        if (wanted.empty() || holds(item.title) || holds(item.contentDescription) ||
            std::any_of(item.keywords.begin(), item.keywords.end(), holds)) {
            found.push_back(item);
        }
    }
    return found;
}

} // namespace platform
