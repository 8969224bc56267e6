# What the checks that compile files keep of what passed (scripts/check-standalone,
# scripts/check-syntax): a compile's fingerprint, a hash of everything whether
# it passes depends on, and the records of the fingerprints that passed.
import hashlib
import os
import random
import re
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


_includes = {}


def includes_of(path):
    """The project files `path` names in quoted includes (relative to the root or to itself)."""
    if path not in _includes:
        found = []
        try:
            with open(path, encoding="utf-8", errors="replace") as file:
                text = file.read()
        except OSError:
            text = ""
        for named in INCLUDE.findall(text):
            for candidate in (os.path.join(ROOT, named), os.path.join(os.path.dirname(path), named)):
                if os.path.isfile(candidate):
                    found.append(os.path.realpath(candidate))
                    break
        _includes[path] = found
    return _includes[path]


_versions = {}


def compiler_version(compiler):
    if compiler not in _versions:
        _versions[compiler] = subprocess.run([compiler, "--version"], capture_output=True).stdout
    return _versions[compiler]


def fingerprint(source, command, build):
    """What a syntax-only compile of `source` depends on: the flags that change what it
    declares (macros, include folders, language level, forced includes) or what
    it may warn of (warnings are errors in the ci preset), and every project file
    it reaches; named relative to the clone and the build folder, so that clones
    and presets of one machine share what passed (code generation and sanitizer
    flags do not change whether a file compiles alone)."""
    def relative(text):
        return text.replace(build, "<build>").replace(ROOT, ".")

    kept, seeds = [], [source]
    for i, argument in enumerate(command):
        # Clang's driver takes a precompiled header's own include as a front-end
        # option: "-Xclang -include -Xclang <header>".
        value = i + 2 if i + 2 < len(command) and command[i + 1] == "-Xclang" else i + 1
        if argument in ("-include", "-isystem", "-iquote") and value < len(command):
            kept += [argument, relative(os.path.realpath(command[value]))]
            if argument == "-include":
                seeds.append(os.path.realpath(command[value]))
        elif argument.startswith(("-D", "-U", "-I", "-W", "-std=")):
            kept.append(relative(argument))
    seen, stack = set(seeds), list(seeds)
    while stack:
        for included in includes_of(stack.pop()):
            if included not in seen:
                seen.add(included)
                stack.append(included)
    digest = hashlib.sha256("\0".join(kept).encode() + compiler_version(command[0]))
    for path in sorted(seen):
        digest.update(relative(path).encode())
        with open(path, "rb") as file:
            digest.update(relative(file.read().decode("utf-8", "replace")).encode())
    return digest.hexdigest()


def read_record(path):
    """{fingerprint: file} of the repository's record (empty where there is none)."""
    kept = {}
    try:
        with open(path, encoding="utf-8") as file:
            for line in file:
                fields = line.split(None, 1)
                if len(fields) == 2 and re.fullmatch(r"[0-9a-f]{64}", fields[0]):
                    kept[fields[0]] = fields[1].strip()
    except OSError:
        pass
    return kept


def head_commit():
    done = subprocess.run(["git", "-C", ROOT, "rev-parse", "HEAD"], capture_output=True, text=True)
    return done.stdout.strip() if done.returncode == 0 else ""




def machine_record(variable, name):
    """The folder of this machine's record (one empty file per fingerprint that passed)."""
    folder = os.environ.get(variable) or os.path.join(os.path.expanduser("~"), ".cache", name)
    os.makedirs(folder, exist_ok=True)
    return folder


def sample(fingerprints, variable, default):
    """The fingerprints of a repository's record drawn to compile again: `variable`
    of them ("all" every one, 0 none), drawn from the commit checked, so that a
    run again at one commit compiles the same ones."""
    verify = os.environ.get(variable, str(default))
    pool = sorted(fingerprints)
    size = len(pool) if verify == "all" else min(len(pool), max(0, int(verify or "0")))
    return set(random.Random(head_commit()).sample(pool, size))
