#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Rizirara/Domain/ReportAnIssue/Entity/SubmitIssueEntity.hpp"

namespace platform {
class Timer;
}

namespace rizirara {

// The network-problem reports that could not go out for want of a network.
// Each report is kept in a file of its own in storeFolder(), beside the user
// defaults: <sequence>.plist, a binary property list of the report keys and
// the queue's own, the sequence (16 digits) giving the order. A push writes
// the report's file (atomically, not flushed: it survives the process at
// once, the machine with the system's write-back), a report that leaves the
// queue has its file removed, so a change costs the same however many
// reports wait, and a sent report leaves nothing of itself behind. A file
// that does not read (a write cut short) is dropped with a log line, as is a
// temporary file a crash left; the other reports stay.
//
// The stored list is read once, at the queue's first use in the process; from
// then on the list in memory is the queue. A list an earlier version kept in
// the user defaults ("ReportIssuesQueue", a binary property list of the
// reports' stored forms) is taken into the folder then and leaves the
// defaults once every report of it has its file; an element without an entry
// id gets one made from its place and content, so that taking the same list
// in again adds nothing.
//
// A sending run:
// 1. does nothing when a run is already going (one run at a time): two runs
//    would both send the first report and each remove one, so that one
//    report left the queue unsent;
// 2. drops reports older than MAX_HOLD days;
// 3. sends each report of the current account under the account and line it
//    was made for (not the session's at sending time, which may be another
//    line or another person's account); a report leaves the list only when
//    the gateway accepted it (2xx) or refused it for good
//    ("UNABLE_TO_POST_ISSUES");
// 4. on any other failure stops, keeps every report and starts the retry
//    timer; the running mark is cleared whenever a run ends. The person was
//    told each report was received: a passing failure (the network gone
//    again, a time-out, a server error) must not throw them all away.
// The retry timer (one at a time, on the main run loop: every further timer
// would double the shared wait on its own ticks and give up days early) waits
// half an hour and then doubles its wait on every tick without network; when
// the wait reaches MAX_HOLD days the oldest report is dropped and the timer
// stops. Every operation runs on the main queue.
//
// The inner steps are private (submitNext, removeEntry, eraseLocked,
// loadLocked, clearOldIssuesLocked): with one file per report they work on
// an entry and its file together, and a step started from outside would write, drop or
// send beside a run, which is the double send the one-run rule prevents.
class SubmitQueue : public std::enable_shared_from_this<SubmitQueue> {
public:
    static constexpr int MAX_HOLD = 2;  // days
    static constexpr const char* kStoreKey = "ReportIssuesQueue";

    // The account and line a report was made for, and whether it was made
    // under a sign-in ("LOGIN") or the device session ("MAG").
    struct Owner {
        std::string accountId;
        std::string subscriberId;
        std::string sessionKind;
        // The given account and line under the session kind in force.
        static Owner current(std::string accountId, std::string subscriberId);
    };
    struct Entry {
        std::string entryId;
        std::shared_ptr<SubmitIssueEntity> report;
        Owner owner;
    };

    // The folder of the queued reports' files, beside the standard user defaults.
    static std::filesystem::path storeFolder();

    static const std::shared_ptr<SubmitQueue>& sharedInstance();
    SubmitQueue();
    virtual ~SubmitQueue();

    // Appends the report and stores the list; starts a run when none is going.
    void push(std::shared_ptr<SubmitIssueEntity> report, Owner owner);
    // Starts the retry timer unless one is already waiting.
    void keepTryingToSubmit();
    // Sends now when the network is there, else starts the retry timer.
    virtual void startSubmitting();
    // Drops the reports made under the sign-in of that account (its user signed out).
    void dropReportsSignedInFor(const std::string& accountId);

    // The queued reports, oldest first: the list the folder holds.
    std::vector<Entry> storedEntries() const;
    // Drops the list in memory and reads the stored one again: for when the
    // folder or the defaults' entry was changed behind the queue's back
    // (tests that start from empty defaults).
    void reloadStoredQueue();
    bool isSubmitting() const;
    double initialWait() const;
    bool hasRetryTimer() const;
    // How often sending was started in this process.
    int startRequests() const { return starts_.load(); }

private:
    void startOnMain();
    void submitNext();
    void finishRun();
    void advanceTimerAndSubmitIssue(platform::Timer& timer);
    // Reads the stored list at the first use.
    void loadLocked() const;
    // Takes in the list an earlier version kept in the user defaults; false
    // when a report of it could not be written to its file.
    bool takeInDefaultsListLocked(const std::string& data) const;
    // Appends the entry and writes its file.
    void appendLocked(Entry entry) const;
    // Removes the entries `drop` picks, and their files; how many it removed.
    template <typename Predicate>
    std::size_t eraseLocked(Predicate drop);
    void removeEntry(const std::string& entryId);
    void clearOldIssuesLocked();

    mutable std::mutex mutex_;
    mutable bool loaded_ = false;
    // The queued reports, oldest first, and each one's file (empty for one
    // whose file could not be written: it is kept in memory only).
    mutable std::vector<Entry> entries_;
    mutable std::vector<std::filesystem::path> files_;
    mutable std::uint64_t nextSequence_ = 1;
    bool isSubmitting_ = false;
    double initialWait_ = 0.5;  // hours
    std::shared_ptr<platform::Timer> timer_;
    std::atomic<int> starts_{0};
};

} // namespace rizirara
