#!/usr/bin/python3
"""Debian's screen reader, started for a journey: its own launcher, with two changes.

- Its debug file is written line by line (the launcher leaves it to the
  default buffering, so nothing of what it says shows before it ends), so a
  journey reads what it says as it says it.
- The launcher's "another instance is running" check is skipped: it asks for
  every process of this user with the reader's name, and on a shared machine
  those include stale ones of other sessions. This instance is alone on the
  journey's own session bus, and it never stops any other.
- Its debug file leaves out the dump of each accessibility event it takes in
  (the event, then the source's and the data's name, role, states, relations,
  interfaces, actions and path to the desktop). The reader asks the program
  for each of those over the accessibility bus only to write them down: they
  were nearly half of the bus's messages and a quarter of a journey's
  processor time. What it says, and why, is written as before.
  VELTRO_SCREEN_READER_EVENTS=1 keeps the dumps, to look into a journey.

Arguments are the launcher's own (e.g. -d speech -d braille --debug-file F).
It ends with its parent (the journey).
"""

import builtins
import ctypes
import importlib.machinery
import importlib.util
import os
import re
import signal
import sys

LAUNCHER = "/usr/bin/orca"
PR_SET_PDEATHSIG = 1


def load_launcher():
    loader = importlib.machinery.SourceFileLoader("screen_reader_launcher", LAUNCHER)
    found = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(found)
    loader.exec_module(module)
    return module


def line_buffered_open(file, mode="r", *args, **kwargs):
    if "w" in mode or "a" in mode:
        kwargs.setdefault("buffering", 1)
    return builtins.open(file, mode, *args, **kwargs)


def main():
    try:
        ctypes.CDLL("libc.so.6").prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
    except OSError:
        pass
    launcher = load_launcher()
    launcher.open = line_buffered_open
    launcher.otherOrcas = lambda: []
    # Its own name stays: the reader's other instances look for theirs by name.
    launcher.setProcessName = lambda name: False
    if os.environ.get("VELTRO_SCREEN_READER_EVENTS") != "1":
        # The reader dumps an event only when its type matches this filter,
        # and a pattern that matches nothing lets none through. The filter
        # decides what is written, never which events the reader handles.
        launcher.debug.eventDebugFilter = re.compile("(?!)")
    sys.argv[0] = LAUNCHER
    return launcher.main()


if __name__ == "__main__":
    sys.exit(main())
