/*
 * Keeps decoded values in one process-wide table behind a mutex: a list in order of use, and a map
 * from each key to its place in that list. A lookup compares the whole source bytes before it
 * hands out the shared value, and a store replaces the key's entry and then trims from the back.
 * The two containers and the byte total must change together under the lock.
 */
#include "Rizirara/Data/Common/DecodedReadMemo.hpp"

#include <list>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace rizirara {

namespace {

struct MemoEntry {
    std::string key;
    std::string bytes;
    std::shared_ptr<const void> value;
};

// The kept values, most recently used first, and where each key's is.
struct MemoTable {
    std::mutex mutex;
    std::list<MemoEntry> order;
    std::unordered_map<std::string, std::list<MemoEntry>::iterator> byKey;
    std::size_t bytes = 0;

    // Needs the mutex held. The list node goes last, because the size and the key are read through
    // `at`.
    void erase(std::list<MemoEntry>::iterator at) {
        bytes -= at->bytes.size();
        byKey.erase(at->key);
        order.erase(at);
    }
};

MemoTable& memoTable() {
    static auto* kept = new MemoTable;  // never destroyed: reads may run while the process ends
    return *kept;
}

} // namespace

std::shared_ptr<const void> DecodedReadMemo::find(const std::string& key, const std::string& bytes) {
    auto& kept = memoTable();
    std::lock_guard lock(kept.mutex);
    const auto found = kept.byKey.find(key);
    if (found == kept.byKey.end() || found->second->bytes != bytes) {
        return nullptr;
    }
    // Splicing relinks the node without copying it, so the iterator held in the map stays valid.
    kept.order.splice(kept.order.begin(), kept.order, found->second);
    return found->second->value;
}

void DecodedReadMemo::keep(const std::string& key, std::string bytes, std::shared_ptr<const void> value) {
    auto& kept = memoTable();
    std::lock_guard lock(kept.mutex);
    // The old entry goes before the checks below, so a null value also leaves nothing under the
    // key.
    if (const auto found = kept.byKey.find(key); found != kept.byKey.end()) {
        kept.erase(found->second);
    }
    if (!value || bytes.size() > kLongestKept) {
        return;
    }
    // Counted before the move, which leaves the size of `bytes` unspecified.
    kept.bytes += bytes.size();
    kept.order.push_front(MemoEntry{key, std::move(bytes), std::move(value)});
    kept.byKey.emplace(key, kept.order.begin());
    // Sixteen sources of 64 KiB fill the 1 MiB exactly; a seventeenth pushes out the oldest. The
    // new entry itself stays, being at most 64 KiB.
    while (kept.order.size() > kKeptEntries || kept.bytes > kKeptBytes) {
        kept.erase(std::prev(kept.order.end()));
    }
}

void DecodedReadMemo::drop(const std::string& key) {
    auto& kept = memoTable();
    std::lock_guard lock(kept.mutex);
    if (const auto found = kept.byKey.find(key); found != kept.byKey.end()) {
        kept.erase(found->second);
    }
}

} // namespace rizirara
