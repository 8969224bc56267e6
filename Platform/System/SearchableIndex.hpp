#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.hpp"

namespace platform {

// One entry of the on-device search index.
struct SearchableItem {
    std::string uniqueIdentifier;
    std::string domainIdentifier;
    std::string title;
    std::string contentDescription;
    std::vector<std::string> keywords;
    // The name of the entry's image among the application's images, when it has one.
    std::optional<std::string> thumbnailImageName;
};

// The device's search index on the desktop: the application's entries, kept
// for the run, which the application's own search list shows. Indexing an
// entry with the identifier of a held one replaces it. Completions arrive off
// the main thread in the order of their requests, one at a time: a run of
// requests (the application indexes its entries one by one as it starts)
// then keeps one worker thread busy rather than starting one for each
// completion. Main thread only otherwise.
class SearchableIndex {
public:
    using Completion = std::function<void(std::optional<std::string> error)>;

    static std::shared_ptr<SearchableIndex> defaultIndex();
    // Tests start from a fresh index (nullptr: a new one on next use).
    static void setDefaultIndex(std::shared_ptr<SearchableIndex> index);

    void indexSearchableItems(const std::vector<SearchableItem>& items, Completion completion = {});
    // Held entries in the order they were first indexed.
    const std::vector<SearchableItem>& items() const { return items_; }
    // Entries whose title, description or a keyword holds the text (any letter
    // case); every entry for empty text.
    std::vector<SearchableItem> search(const std::string& text) const;

    // A request holding this identifier fails with the error and indexes
    // nothing (tests).
    void failRequestsFor(const std::string& uniqueIdentifier, std::string error) {
        failures_[uniqueIdentifier] = std::move(error);
    }

private:
    std::shared_ptr<DispatchQueue> completions_ = DispatchQueue::makeSerial("searchable-index.completions");
    std::vector<SearchableItem> items_;
    std::map<std::string, std::string> failures_;
};

} // namespace platform
