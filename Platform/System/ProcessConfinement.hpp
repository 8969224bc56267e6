#pragma once

namespace platform {

// Takes from the calling process what a worker that reads untrusted input
// never needs, for the rest of its life and that of any thread it starts:
// it gains no privileges (PR_SET_NO_NEW_PRIVS), holds at most kMostOpenFiles
// files, grows no file and leaves no core, and a system-call filter answers
// EPERM to opening a file for writing (or creating, truncating, renaming,
// removing or linking one), making a socket, running a program, starting a
// process (threads still start), tracing another and raising a limit.
// Reading files, memory, and the streams it holds stay as they were.
class ProcessConfinement {
public:
    static constexpr unsigned long kMostOpenFiles = 64;

    // False, with errno, when the kernel refused a part (the process should
    // then not go on with its input); on a machine kind without a filter
    // written for it, false with ENOSYS.
    static bool confine();
};

} // namespace platform
