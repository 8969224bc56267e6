/*
 * Checks that a lock file admits one holder at a time, within a process, across forked processes
 * and after a holder is killed. acquire() returns an owning handle, or an empty one with a reason,
 * and dropping the handle frees the lock. Children report through an exit status or a pipe.
 */
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DataFolderLock.hpp"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace platform;

namespace data_folder_lock_tests {

TEST(DataFolderLockTest, OneHolderAtATimeUntilItLetsGoOrItsProcessEnds) {
    const auto file = AppContainer::root() / "veltro-beta.lock";
    std::string why;
    auto first = DataFolderLock::acquire(file, &why);
    ASSERT_TRUE(first) << why;
    struct stat info{};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_FALSE(DataFolderLock::acquire(file, &why));
    EXPECT_NE(why.find("another instance runs on the data folder " + AppContainer::root().string()), std::string::npos)
        << why;
    // Another process is refused just the same.
    const pid_t child = ::fork();
    // Status 1 means refused, as the parent still holds the lock. _exit() keeps the child from
    // running the parent's cleanup.
    if (child == 0) ::_exit(DataFolderLock::acquire(file) ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);

    first.reset();
    // This handle is a temporary, let go at the end of the statement, so the holder below can take
    // the lock.
    EXPECT_TRUE(DataFolderLock::acquire(file));

    // A holder that dies without a word lets go all the same.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::alarm(20);
        auto held = DataFolderLock::acquire(file);
        [[maybe_unused]] auto told = ::write(ready[1], held ? "y" : "n", 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    // Blocks until the child has tried the lock, so the next check cannot run ahead of it.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    EXPECT_FALSE(DataFolderLock::acquire(file));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, &status, 0);
    EXPECT_TRUE(DataFolderLock::acquire(file));
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_FALSE(DataFolderLock::acquire(AppContainer::root() / "missing" / "veltro-beta.lock", &why));
    EXPECT_NE(why.find("cannot open"), std::string::npos) << why;
}

} // namespace data_folder_lock_tests
