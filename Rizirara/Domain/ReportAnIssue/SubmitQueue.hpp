#pragma once

#include <atomic>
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
// They are kept in the user defaults ("ReportIssuesQueue", a binary property
// list with the report keys) and sent oldest first when the network is back:
// on a tick of the retry timer or when a session starts.
//
// A sending run:
// 1. does nothing when a run is already going (one run at a time);
// 2. reloads the stored list and drops reports older than MAX_HOLD days;
// 3. sends each report of the current account under the account and line it
//    was made for; a report leaves the list only when the gateway accepted it
//    (2xx) or refused it for good ("UNABLE_TO_POST_ISSUES");
// 4. on any other failure stops, keeps every report and starts the retry
//    timer; the running mark is cleared whenever a run ends.
// The retry timer (one at a time, on the main run loop) waits half an hour and
// then doubles its wait on every tick without network; when the wait reaches
// MAX_HOLD days the oldest report is dropped and the timer stops.
// Every operation runs on the main queue.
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

    static const std::shared_ptr<SubmitQueue>& sharedInstance();
    virtual ~SubmitQueue();

    // Appends the report and stores the list; starts a run when none is going.
    void push(std::shared_ptr<SubmitIssueEntity> report, Owner owner);
    // Starts the retry timer unless one is already waiting.
    void keepTryingToSubmit();
    // Sends now when the network is there, else starts the retry timer.
    virtual void startSubmitting();
    // Drops the reports made under the sign-in of that account (its user signed out).
    void dropReportsSignedInFor(const std::string& accountId);

    // The stored list, as the next run will read it.
    std::vector<Entry> storedEntries() const;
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
    std::vector<Entry> fetchQueue() const;
    void saveQueue(const std::vector<Entry>& entries) const;
    void removeEntry(const std::string& entryId);
    static std::vector<Entry> clearOldIssues(std::vector<Entry> entries);

    mutable std::mutex mutex_;
    bool isSubmitting_ = false;
    double initialWait_ = 0.5;  // hours
    std::shared_ptr<platform::Timer> timer_;
    std::atomic<int> starts_{0};
};

} // namespace rizirara
