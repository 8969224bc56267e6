# What the checks that compile files read of a build's compile_commands.json
# (scripts/check-standalone, scripts/check-syntax).
import json
import os
import re
import shlex


def commands_by_source(build):
    """The compile command of each source file, unity members taking their batch's:
    {member: (directory, arguments, batch)} in the order of the build's entries."""
    with open(os.path.join(build, "compile_commands.json")) as file:
        entries = json.load(file)
    commands = {}
    for entry in entries:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        members = [source]
        if os.path.basename(source).startswith("unity_") and os.path.isfile(source):
            with open(source) as unity:
                members = [os.path.realpath(m) for m in re.findall(r'#include "([^"]+)"', unity.read())]
        for member in members:
            commands.setdefault(member, (entry["directory"], arguments, source))
    return commands


def syntax_only(arguments, batch, source):
    """The compiler and its flags without the launcher, the object and the batch,
    checking `source` syntax only."""
    compiler = next(i for i, a in enumerate(arguments) if re.search(r"(^|/)(c\+\+|g\+\+|clang\+\+)[-0-9.]*$", a))
    flags, skip = [], False
    for argument in arguments[compiler + 1:]:
        if skip:
            skip = False
        elif argument in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
        elif argument in ("-MD", "-MMD") or os.path.realpath(argument) == batch:
            continue
        else:
            flags.append(argument)
    return [arguments[compiler]] + flags + ["-fsyntax-only", source]
