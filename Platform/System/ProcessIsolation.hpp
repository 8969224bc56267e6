#pragma once

#include <string>
#include <vector>

namespace platform {

// Puts a worker that reads one untrusted file into a world of its own, where
// the machine allows one: a user, PID, network, mount, IPC, UTS and cgroup
// namespace of its own (no other process in sight, no network but an idle
// loopback, none of the user's shared memory, a host name and control groups
// of its own), and a root of its own that holds the system's programs and
// libraries (/usr and its links, read-only) and the file, at kDocument,
// read-only: nothing of the user's folders. The process stays the user's
// outside.
//
// The process that calls isolate() must have no other thread. It stays
// outside the new PID namespace and only waits there for the child it forks
// into it, and ends as the child ends (with its status, or 128 plus the
// signal that ended it); isolate() returns in that child, which dies when the
// waiting process dies (so a window that ends it ends both). Both are hidden
// from other processes (ProcessConfinement::hideFromOtherProcesses()).
class ProcessIsolation {
public:
    static constexpr const char* kDocument = "/document";

    struct Result {
        // Namespaces of its own (and then RLIMIT_NPROC counts its own tasks).
        bool ownNamespaces = false;
        // The root of its own, with the file at kDocument.
        bool ownRoot = false;
        // Where the file is read from now.
        std::string file;
        // What the machine refused, for the log; empty when nothing was.
        std::string refused;
        // The process cannot go on (it could neither stay as it was nor fork).
        bool failed = false;
    };

    // `file` must be an absolute path. Standard input and output are the
    // child's alone; the waiting process keeps standard error.
    static Result isolate(const std::string& file);

    // The folders of the system's programs and libraries that the root of its
    // own holds (those of them that are links, as links).
    static const std::vector<std::string>& systemFolders();
};

} // namespace platform
