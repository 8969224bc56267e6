#pragma once

#include <sys/types.h>

namespace testsupport {

// What another process of the same user, without any capability (as a
// person's other programs run), gets when it reaches for a process: each
// attempt's errno, 0 when it got in.
struct Reach {
    int environment = 0;  // reading /proc/<pid>/environ
    int memory = 0;       // reading /proc/<pid>/mem
    int descriptor = 0;   // taking its descriptor 0 (pidfd_open, pidfd_getfd)
    int vmRead = 0;       // process_vm_readv of its memory at `address`
};

// Drops every capability of the calling process (its user stays), as a
// person's programs run; false when the kernel refused.
bool dropCapabilities();

// Tried from a process forked for it, which drops every capability first
// (a process that holds capabilities the other lacks is out of its reach
// anyway: `target` should hold none).
// `address` is one that is mapped in `target` (for process_vm_readv).
Reach reachFromAnotherProcess(pid_t target, const void* address);

// Whether the kernel lets a process trace another of its user that asked
// for it (Yama's ptrace_scope at most 1): whether memory, descriptors and
// tracing of a process that is not hidden are reachable at all.
bool tracingBetweenProcessesAllowed();

// A process without capabilities that is not hidden, that lets any process
// of its user trace it, and waits until it is ended (a check's counterpart). Its address `address`
// is mapped (it is a copy of this one).
pid_t startOpenProcess();

} // namespace testsupport
