#!/usr/bin/env python3
"""Watches an X display's whole screen until it stops changing; the frame helper of window-post.sh.

    screen-still.py wait QUIET_MS TIMEOUT_S
        returns once the screen has not changed for QUIET_MS (or fails after TIMEOUT_S).
    screen-still.py key KEYS QUIET_MS TIMEOUT_S
        presses KEYS ("ctrl+Return": modifiers and one key, by their X key names) through the
        XTest extension, then prints the milliseconds from the press to the last change of the
        screen seen before it was still for QUIET_MS.
    screen-still.py key KEYS QUIET_MS TIMEOUT_S FILE
        the same, then waits for the save of the books file FILE that follows: FILE put in place
        anew (a file renamed to its name) and then the save's lock file beside it (.FILE.lock)
        let go; prints, after the first figure, the milliseconds from the press to the end of
        that save and to its rename.
    screen-still.py since T0 QUIET_MS TIMEOUT_S
        prints the milliseconds from T0 (seconds since the epoch, as `date +%s.%N` writes them)
        to the last change of the screen seen before it was still for QUIET_MS: the time a
        program started at T0 takes to draw its first screen whole.

The display is $DISPLAY. A frame is grabbed every $KELVO_FRAME_MS (default 20) milliseconds
into one image kept for the whole run and compared with the last frame byte for byte, so a
frame costs one XShmGetImage and one comparison. Only libX11, libXext and libXtst are needed
(through ctypes).
"""
import ctypes
import ctypes.util
import os
import sys
import time

ZPixmap = 2
AllPlanes = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)


class XImage(ctypes.Structure):
    # The leading members of Xlib's XImage, up to the ones read here.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


class ShmSegment(ctypes.Structure):
    _fields_ = [("shmseg", ctypes.c_ulong), ("shmid", ctypes.c_int), ("shmaddr", ctypes.c_void_p),
                ("readOnly", ctypes.c_int)]


def library(name):
    path = ctypes.util.find_library(name)
    if path is None:
        sys.exit(f"screen-still: lib{name} is missing.")
    return ctypes.CDLL(path)


x11 = library("X11")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDefaultVisual.restype = ctypes.c_void_p
x11.XDefaultVisual.argtypes = x11.XDefaultDepth.argtypes = [ctypes.c_void_p, ctypes.c_int]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("screen-still: cannot open the display " + os.environ.get("DISPLAY", "(unset)") + ".")
root = x11.XDefaultRootWindow(display)
width, height = x11.XDisplayWidth(display, 0), x11.XDisplayHeight(display, 0)
period = float(os.environ.get("KELVO_FRAME_MS", "20")) / 1000

# The frames come through shared memory (MIT-SHM): a grab over the socket costs about as long as
# the period and keeps the display server from drawing meanwhile.
xext = library("Xext")
libc = ctypes.CDLL(None, use_errno=True)
xext.XShmQueryExtension.argtypes = [ctypes.c_void_p]
xext.XShmCreateImage.restype = ctypes.POINTER(XImage)
xext.XShmCreateImage.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_void_p,
                                 ctypes.POINTER(ShmSegment), ctypes.c_uint, ctypes.c_uint]
xext.XShmAttach.argtypes = [ctypes.c_void_p, ctypes.POINTER(ShmSegment)]
xext.XShmGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XImage), ctypes.c_int,
                              ctypes.c_int, ctypes.c_ulong]
libc.shmat.restype = ctypes.c_void_p
libc.shmat.argtypes = [ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
if not xext.XShmQueryExtension(display):
    sys.exit("screen-still: the display has no shared-memory images (MIT-SHM).")
segment = ShmSegment()
image = xext.XShmCreateImage(display, x11.XDefaultVisual(display, 0), x11.XDefaultDepth(display, 0), ZPixmap,
                             None, ctypes.byref(segment), width, height)
size = image.contents.bytes_per_line * height
IPC_PRIVATE, IPC_CREAT, IPC_RMID = 0, 0o1000, 0
segment.shmid = libc.shmget(IPC_PRIVATE, size, IPC_CREAT | 0o600)
segment.shmaddr = image.contents.data = libc.shmat(segment.shmid, None, 0)
xext.XShmAttach(display, ctypes.byref(segment))
x11.XSync(display, False)
# Marked for removal at once: the segment goes when both sides have detached, even on a crash.
libc.shmctl(segment.shmid, IPC_RMID, None)


def frame():
    xext.XShmGetImage(display, root, image, 0, 0, AllPlanes)
    return ctypes.string_at(image.contents.data, size)


def watch(last, start, quiet, timeout, change_needed):
    """Grabs frames after `start` until none changed for `quiet` seconds (after a first change
    when `change_needed`); the time of the grab that showed the last change, None for none."""
    changed = None
    while True:
        now = time.monotonic()
        current = frame()
        if current != last:
            changed, last = now, current
        if (changed is not None or not change_needed) and now - (changed or start) >= quiet:
            return changed
        if now - start > timeout:
            sys.exit(f"screen-still: the screen did not settle within {timeout:g} s.")
        time.sleep(max(0.0, period - (time.monotonic() - now)))


def press(keys):
    xtst = library("Xtst")
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    codes = []
    for name in keys.split("+"):
        name = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L"}.get(name, name)
        code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
        if code == 0:
            sys.exit(f"screen-still: no key is named {name}.")
        codes.append(code)
    start = time.monotonic()
    for code in codes:
        xtst.XTestFakeKeyEvent(display, code, True, 0)
    for code in reversed(codes):
        xtst.XTestFakeKeyEvent(display, code, False, 0)
    x11.XFlush(display)
    return start


def save_of(path, timeout):
    """Starts watching the folder of `path` for its save: a file renamed to its name, then the
    save's lock file removed as the save lets go of it (after the folder is flushed); returns a
    function that waits for both and gives their times (a thread reads the events as they
    come, so the times are not the grab loop's)."""
    import threading
    IN_MOVED_TO, IN_DELETE = 0x80, 0x200
    fd = libc.inotify_init1(os.O_CLOEXEC)
    folder, name = os.path.split(os.path.abspath(path))
    if fd < 0 or libc.inotify_add_watch(fd, folder.encode(), IN_MOVED_TO | IN_DELETE) < 0:
        sys.exit(f"screen-still: cannot watch {folder}.")
    lock = "." + name + ".lock"
    came = {}

    def read():
        while "ended" not in came:
            events = os.read(fd, 4096)
            now, at = time.monotonic(), 0
            while at < len(events):
                mask = int.from_bytes(events[at + 4:at + 8], sys.byteorder)
                length = int.from_bytes(events[at + 12:at + 16], sys.byteorder)
                named = events[at + 16:at + 16 + length].rstrip(b"\0").decode()
                if mask & IN_MOVED_TO and named == name:
                    came.setdefault("renamed", now)
                elif mask & IN_DELETE and named == lock and "renamed" in came:
                    came.setdefault("ended", now)
                at += 16 + length

    thread = threading.Thread(target=read, daemon=True)
    thread.start()

    def wait():
        thread.join(timeout)
        if "ended" not in came:
            sys.exit(f"screen-still: {path} was not saved within {timeout:g} s.")
        return came["ended"], came["renamed"]
    return wait


if len(sys.argv) == 4 and sys.argv[1] == "wait":
    watch(frame(), time.monotonic(), float(sys.argv[2]) / 1000, float(sys.argv[3]), False)
elif len(sys.argv) in (5, 6) and sys.argv[1] == "key":
    saved = save_of(sys.argv[5], float(sys.argv[4])) if len(sys.argv) == 6 else None
    before = frame()
    start = press(sys.argv[2])
    changed = watch(before, start, float(sys.argv[3]) / 1000, float(sys.argv[4]), True)
    print(f"{(changed - start) * 1000:.0f}" + ("".join(f" {(t - start) * 1000:.0f}" for t in saved()) if saved else ""))
elif len(sys.argv) == 5 and sys.argv[1] == "since":
    # The epoch clock is the one the shell read T0 from; the watch runs on the monotonic one.
    start = time.monotonic() - (time.time() - float(sys.argv[2]))
    changed = watch(frame(), start, float(sys.argv[3]) / 1000, float(sys.argv[4]), True)
    print(f"{(changed - start) * 1000:.0f}")
else:
    sys.exit(__doc__)
