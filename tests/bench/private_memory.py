#!/usr/bin/env python3
"""What one process's private memory (USS) would be if no other Qt program ran beside it.

USS (Private_Clean + Private_Dirty) counts a page only while no other process maps it, so on a
machine where other Qt programs run, the Qt, GLib and ICU code Orrinet touches is shared and
drops out of the figure. This counts a page as the process's own unless a program that does not
use Qt maps it too (a shell, the X server, the window manager: what shares libc or GLib with any
desktop): the page frames of the process and of every other program's mappings of the same files
come from their /proc/PID/pagemap. Programs that start or end during the walk are seen or not;
the Qt programs among them do not matter. Needs root: without CAP_SYS_ADMIN the kernel hides
frame numbers.

Usage: private_memory.py PID [--top N]
Prints "uss_kb", "alone_uss_kb" (split into pages read from files as they are, and memory the
process wrote: heap, stacks, copies of file pages it changed), then the parts that make it up,
largest first.
"""
import argparse
import collections
import os
import struct
import sys

PAGE = os.sysconf("SC_PAGE_SIZE")
PRESENT = 1 << 63
FILE_PAGE = 1 << 61  # a page of the file itself, not a private copy
EXCLUSIVE = 1 << 56  # mapped once, by this process
PFN_MASK = (1 << 55) - 1


def mappings(pid):
    """(start, end, dev, inode, label) for every mapping of PID; label names the file or kind."""
    out = []
    with open(f"/proc/{pid}/maps") as f:
        for line in f:
            parts = line.split(None, 5)
            start, end = (int(x, 16) for x in parts[0].split("-"))
            dev, inode = parts[3], int(parts[4])
            path = parts[5].strip() if len(parts) > 5 else ""
            if path.endswith(" (deleted)"):
                path = path[: -len(" (deleted)")]
            label = path if path else "[anon]"
            out.append((start, end, dev, inode, label))
    return out


def entries(pagemap, start, end):
    """(frame number, flags) of the resident pages in [start, end)."""
    count = (end - start) // PAGE
    data = os.pread(pagemap, count * 8, (start // PAGE) * 8)
    for (entry,) in struct.iter_unpack("Q", data):
        if entry & PRESENT and entry & PFN_MASK:
            yield entry & PFN_MASK, entry


def maps_qt(pid):
    try:
        with open(f"/proc/{pid}/maps") as f:
            return "libQt6Core" in f.read()
    except OSError:
        return False


def smaps_uss(pid):
    kb = 0
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith(("Private_Clean:", "Private_Dirty:")):
                kb += int(line.split()[1])
    return kb


def measure(pid):
    shared = set()
    candidates = set()  # file pages other programs may map too
    label_of = {}
    files = set()
    pagemap = os.open(f"/proc/{pid}/pagemap", os.O_RDONLY)
    try:
        for start, end, dev, inode, label in mappings(pid):
            if inode:
                files.add((dev, inode))
            for pfn, flags in entries(pagemap, start, end):
                # A file's page read as it is, or a copy made on writing (relocations, data).
                file_page = bool(flags & FILE_PAGE)
                label_of.setdefault(pfn, label if not inode else label + (" (file)" if file_page else " (copied)"))
                if file_page and not flags & EXCLUSIVE:
                    candidates.add(pfn)
                elif not flags & EXCLUSIVE:
                    shared.add(pfn)  # memory a fork shares with its parent
    finally:
        os.close(pagemap)

    # The frames other programs map too: a frame that only Qt programs share stays the process's.
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == pid or maps_qt(entry):
            continue
        try:
            fd = os.open(f"/proc/{entry}/pagemap", os.O_RDONLY)
            try:
                for start, end, dev, inode, _ in mappings(entry):
                    if (dev, inode) in files:
                        shared.update(pfn for pfn, _ in entries(fd, start, end) if pfn in candidates)
            finally:
                os.close(fd)
        except OSError:
            continue  # gone meanwhile, or a kernel thread

    kb = collections.Counter()
    for pfn, label in label_of.items():
        if pfn not in shared:
            kb[label] += PAGE // 1024
    return kb


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("pid", type=int)
    parser.add_argument("--top", type=int, default=25, help="how many parts to list")
    args = parser.parse_args()
    if os.geteuid() != 0:
        sys.exit("private_memory.py: run as root (the kernel shows page frames only to root)")
    uss = smaps_uss(args.pid)
    kb = measure(args.pid)
    total = sum(kb.values())
    read = sum(v for k, v in kb.items() if k.endswith(" (file)"))
    print(f"uss_kb {uss}")
    print(f"alone_uss_kb {total}")
    print(f"alone_file_pages_kb {read}")
    print(f"alone_written_kb {total - read}")
    for label, value in kb.most_common(args.top):
        print(f"  {value:7d} kB  {label}")


if __name__ == "__main__":
    main()
