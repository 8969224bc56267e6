#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/SearchableIndex.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace searchable_index_tests {

SearchableItem entry(const std::string& identifier) {
    SearchableItem item;
    item.uniqueIdentifier = identifier;
    item.title = identifier;
    return item;
}

// The application indexes its entries one request at a time as it starts:
// their completions wait for the pool as one item, not one each (each pool
// item waiting when every worker is busy starts another thread, which keeps
// its stack and malloc arena for the rest of the run). They still all
// arrive, off the main queue, in the order of the requests, a failed
// request's with its error.
TEST(SearchableIndexTest, ARunOfRequestsHasItsCompletionsWaitForThePoolAsOneItemAndAllArriveInOrder) {
    auto loop = TestRunLoop::install();
    SearchableIndex index;
    index.failRequestsFor("payment", "refused");

    std::vector<std::string> arrived;
    bool onMain = false;
    for (const char* id : {"billing", "payment", "usage", "stores"}) {
        index.indexSearchableItems({entry(id)}, [&arrived, &onMain, id](std::optional<std::string> error) {
            onMain = onMain || DispatchQueue::isMainThread();
            arrived.push_back(std::string(id) + (error ? "=" + *error : ""));
        });
    }
    EXPECT_TRUE(arrived.empty()) << "a completion ran inside its request";
    EXPECT_EQ(loop->pendingCount(), 1u) << "completions waiting for the pool as items of their own";

    loop->runUntilIdle();
    EXPECT_EQ(arrived, (std::vector<std::string>{"billing", "payment=refused", "usage", "stores"}));
    EXPECT_FALSE(onMain);
    ASSERT_EQ(index.items().size(), 3u);
    EXPECT_EQ(index.items()[1].uniqueIdentifier, "usage");

}

} // namespace searchable_index_tests
