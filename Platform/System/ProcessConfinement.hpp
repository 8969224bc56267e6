#pragma once

#include <string>
#include <vector>

namespace platform {

// Takes from the calling process what a worker that reads untrusted input
// never needs, for the rest of its life and that of any thread it starts.
//
// confine(): it gains no privileges (PR_SET_NO_NEW_PRIVS) and holds no
// capability (none effective, permitted, inheritable or ambient, and the
// bounding set emptied where the process may empty it), holds at most
// kMostOpenFiles files, grows no file, leaves no core, its stack no more than
// kMostStackBytes, and a system-call filter allows only what reading a
// document and drawing its pages takes: memory that counts as its data
// (private mappings, and shared ones of the files it reads; none that grows
// down, none both writable and executable), its threads, the files it holds
// (copied, their flags read and set: no lease, lock or owner) and reading
// files (opening one for reading only), the time, and signals to itself.
// Nothing about the machine (its name, memory or processes). Every other call is
// answered EPERM (a few that the C library replaces by an older form when
// told they do not exist: ENOSYS): no file is written, changed, made or
// removed, no socket made, no program run, no process started, no other
// process reached (signals, descriptors, memory, tracing), no namespace,
// mount, module, kernel or limit changed. Where the kernel bounds the files
// a process may reach (Landlock), only the files and folders it is given
// are opened, for reading, no TCP port is reached, and no process outside it
// signalled.
class ProcessConfinement {
public:
    static constexpr unsigned long kMostOpenFiles = 64;
    static constexpr unsigned long kMostStackBytes = 8ul * 1024 * 1024;
    // The processes and threads of a process that has a user namespace of its
    // own (where the count is its own), with RLIMIT_NPROC.
    static constexpr unsigned long kMostTasks = 32;

    struct Allowance {
        // The process counts its own tasks (a user namespace of its own,
        // ProcessIsolation): it is held to kMostTasks.
        bool ownUserNamespace = false;
        // The files and folders (with all beneath them) it may still open,
        // for reading; those that are not there are left out. Empty: every
        // file it may read now.
        std::vector<std::string> readable;
    };

    // False, with errno, when the kernel refused a part (the process should
    // then not go on with its input); on a machine kind without a filter
    // written for it, false with ENOSYS. A machine that bounds no files
    // leaves the rest in force: `unbounded` then says why.
    static bool confine(const Allowance& allowance, std::string* unbounded = nullptr);
    // Without a user namespace of its own, and every file it may read now.
    static bool confine();
    // For a process that only waits for its child and ends: no capability,
    // no privilege gained, and every call but waiting and ending refused.
    static bool confineToWaiting();

    // Other processes of the same user can no longer read this one's memory
    // or environment (/proc/<pid>/mem, environ, process_vm_readv), take its
    // descriptors (pidfd_getfd) or trace it, and it leaves no core
    // (PR_SET_DUMPABLE 0). The flag goes with the process's image: a program
    // it starts is its own. False, with errno, when the kernel refused.
    static bool hideFromOtherProcesses();
    // Whether hideFromOtherProcesses() is in force.
    static bool hiddenFromOtherProcesses();
};

} // namespace platform
