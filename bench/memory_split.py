#!/usr/bin/env python3
"""The windowed game's memory, the game's own apart from the GL driver's (bench/measure_window.sh).

    memory_split.py SMAPS FLAMEGRAPH

SMAPS is a copy of /proc/PID/smaps of the game at the end of a run; FLAMEGRAPH the peak
allocations of the same run under heaptrack (`heaptrack_print --flamegraph-cost-type peak
-F FILE`): one line per call stack, root first, with the bytes it held at the heap's peak.
Prints one line:

    own_mb X game_heap_mb A game_maps_mb B driver_heap_mb C driver_maps_mb D

Mappings (smaps Rss, at the end): the driver's are files of the GL stack (DRIVER_FILES: Mesa's
driver and its LLVM, libGL, GLX, EGL and their helpers, the shader cache), anonymous
executable mappings (shaders LLVM compiled) and System V shared memory (the images the driver
shows the window through). The heap and the other anonymous mappings are left to the heap's
split; every other mapping (the game, its libraries, SDL and X, stacks) is the game's.

The heap (heaptrack, at its peak): an allocation is the game's when the first frame above the
allocator is the game's or the engine's code (names in `eng::`, a class of the game), and
the driver's when it is not and its stack passes through the GL backend, a GL, GLX or EGL
call, or Mesa's or LLVM's code (the copies of the game's textures, compiled shaders, the
rasteriser's buffers). Anything else (SDL, the image and font libraries) is the game's.
own_mb is the game's heap plus the game's mappings.
"""
import re
import sys
from collections import Counter

DRIVER_FILES = re.compile(
    r"libLLVM|_dri\.so|libgallium|libGL|libEGL|libglapi|libgbm|libdrm|libz3|"
    r"libxcb-(glx|dri2|dri3|present|sync|xfixes|randr|shm)|libxshmfence|libsensors|libelf|libedit|"
    r"libxml2|libicu|libpciaccess|libwayland|mesa_shader_cache")
MEASURING = re.compile(r"heaptrack")
ALLOCATOR = re.compile(
    r"^(malloc|calloc|realloc|operator new|operator new\[\]|posix_memalign|aligned_alloc|memalign|__libc_\w+|"
    r"_int_\w+|std::|__gnu_cxx::|void std::|g_malloc|g_malloc0|g_realloc|SDL_malloc|SDL_calloc|SDL_realloc)")
OURS = re.compile(r"^(eng::|[A-Z]\w*::|board::|\(anonymous namespace\)::|main$)")
DRIVER_FRAMES = re.compile(
    r"^(eng::GL\w*::|eng::SdlView::|eng::GlxSubBufferCopy::|eng::SdlPlatform::startVideo|SDL_GL_\w+|"
    r"SDL_CreateWindow|gl[A-Z]\w*|glX\w+|egl[A-Z]\w*|llvm::|LLVM\w+|lp_\w+|llvmpipe\w*|gallivm\w*|_mesa_\w+|"
    r"st_\w+|nir_\w+|glsl\w*|util_\w+|pipe_\w+|dri\w*|xmesa\w*)")
MB = 1024.0 * 1024.0


def mappings(path):
    """Rss bytes by "driver", "heap" and "game"."""
    kinds = Counter()
    kind = "game"
    for line in open(path):
        fields = line.split()
        if re.match(r"^[0-9a-f]+-[0-9a-f]+$", fields[0]):
            name = fields[5] if len(fields) > 5 else ""
            if MEASURING.search(name):
                kind = "measuring"
            elif DRIVER_FILES.search(name) or name.startswith("/SYSV") or (not name and "x" in fields[1]):
                kind = "driver"
            elif not name or name == "[heap]":
                kind = "heap"
            else:
                kind = "game"
        elif fields[0] == "Rss:":
            kinds[kind] += int(fields[1]) * 1024
    return kinds


def owner(frames):
    leaf = [f for f in reversed(frames)]
    i = 0
    while i < len(leaf) and ALLOCATOR.match(leaf[i]):
        i += 1
    if i < len(leaf) and OURS.match(leaf[i]):
        return "game"
    return "driver" if any(DRIVER_FRAMES.match(f) for f in frames) else "game"


def heap(path):
    """Bytes held at the heap's peak, by "game" and "driver"."""
    owners = Counter()
    for line in open(path):
        stack, _, count = line.rstrip().rpartition(" ")
        if not count.isdigit() or count == "0":
            continue
        frames = [f.split(" (")[0] for f in stack.split(";") if f]
        owners[owner(frames)] += int(count)
    return owners


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: memory_split.py SMAPS FLAMEGRAPH")
    maps = mappings(sys.argv[1])
    held = heap(sys.argv[2])
    print("own_mb %.1f game_heap_mb %.1f game_maps_mb %.1f driver_heap_mb %.1f driver_maps_mb %.1f" % (
        (held["game"] + maps["game"]) / MB, held["game"] / MB, maps["game"] / MB, held["driver"] / MB,
        maps["driver"] / MB))


if __name__ == "__main__":
    main()
