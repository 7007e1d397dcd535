# SPDX-License-Identifier: GPL-3.0-or-later
"""What an X server shows, counted from outside the program that draws it: the DAMAGE extension reports every
rectangle drawn on the screen (any window, any client), XTEST presses keys as a keyboard would, and GetImage
reads pixels back. Through libX11, libXdamage and libXtst with ctypes: no Python package beyond the standard
library is needed.

    with Screen(":5") as screen:
        frames = screen.count_frames(10.0)                           # what was drawn in 10 s
        seconds = screen.key_to_pixels("a", (312, 470, 61, 64))      # a key, until those pixels change
"""

import ctypes
import ctypes.util
import select
import time

# X11 keysyms of the keys the benchmark presses.
KEYSYMS = {"BackSpace": 0xFF08, **{chr(c): c for c in range(ord("a"), ord("z") + 1)}}
# Rectangles drawn closer together than this belong to one frame: one flush of a window's back buffer is
# sent as one request per rectangle of its region, all at once.
FRAME_GAP = 0.004
ALL_PLANES = ctypes.c_ulong(0xFFFFFFFFFFFFFFFF)
Z_PIXMAP = 2
DAMAGE_REPORT_RAW_RECTANGLES = 0


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort)]


class XDamageNotifyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("area", XRectangle), ("geometry", XRectangle)]


class XEvent(ctypes.Union):
    # Xlib's XEvent is 24 longs whatever its kind.
    _fields_ = [("type", ctypes.c_int), ("damage", XDamageNotifyEvent), ("pad", ctypes.c_long * 24)]


class XImage(ctypes.Structure):
    # Only the leading fields are read; the image is freed by Xlib.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def _library(name, soname):
    return ctypes.CDLL(ctypes.util.find_library(name) or soname)


_x11 = _library("X11", "libX11.so.6")
_xdamage = _library("Xdamage", "libXdamage.so.1")
_xtst = _library("Xtst", "libXtst.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_x11.XGetImage.restype = ctypes.POINTER(XImage)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                           ctypes.c_ulong, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
_xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                           ctypes.POINTER(ctypes.c_int)]
_xdamage.XDamageCreate.restype = ctypes.c_ulong
_xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
_xdamage.XDamageDestroy.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


def _overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


class Frames:
    """What was drawn over a period, as frames: bursts of rectangles drawn together."""

    def __init__(self):
        self.list = []  # each frame: its rectangles
        self._last = None

    def add(self, when, rectangle):
        if self._last is None or when - self._last > FRAME_GAP:
            self.list.append([])
        self._last = when
        self.list[-1].append(rectangle)

    @property
    def frames(self):
        return len(self.list)

    @property
    def pixels(self):
        """The pixels drawn, summed over every rectangle of every frame."""
        return sum(w * h for frame in self.list for _, _, w, h in frame)

    def touching(self, *areas):
        """The frames that drew something over one of `areas` (each x, y, width, height)."""
        return sum(1 for frame in self.list if any(_overlaps(r, area) for r in frame for area in areas))

    def beyond(self, *areas):
        """The frames that drew something outside all of `areas`."""
        return sum(1 for frame in self.list if any(not any(_inside(r, area) for area in areas) for r in frame))


def _inside(rectangle, area):
    x, y, w, h = rectangle
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah


class Screen:
    """One connection to an X server, watching everything drawn on its first screen."""

    def __init__(self, name):
        self.name = name

    def __enter__(self):
        self.display = _x11.XOpenDisplay(self.name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open the X display {self.name}")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not _xdamage.XDamageQueryExtension(self.display, ctypes.byref(event_base), ctypes.byref(error_base)):
            _x11.XCloseDisplay(self.display)
            raise RuntimeError(f"the X server {self.name} has no DAMAGE extension")
        self.damage_event = event_base.value  # + XDamageNotify, which is 0
        self.root = _x11.XDefaultRootWindow(self.display)
        # On the root window, drawing into any window on the screen is reported.
        self.damage = _xdamage.XDamageCreate(self.display, self.root, DAMAGE_REPORT_RAW_RECTANGLES)
        _x11.XSync(self.display, 0)
        self.fd = _x11.XConnectionNumber(self.display)
        return self

    def __exit__(self, *exc):
        _xdamage.XDamageDestroy(self.display, self.damage)
        _x11.XCloseDisplay(self.display)

    def _rectangles(self, until):
        """Each rectangle drawn until the monotonic time `until`, as (time seen, (x, y, width, height))."""
        event = XEvent()
        while True:
            while _x11.XPending(self.display):
                _x11.XNextEvent(self.display, ctypes.byref(event))
                if event.type == self.damage_event:
                    area = event.damage.area
                    yield time.monotonic(), (area.x, area.y, area.width, area.height)
            left = until - time.monotonic()
            if left <= 0:
                return
            select.select([self.fd], [], [], left)

    def drain(self):
        """Forgets what was drawn so far."""
        _x11.XSync(self.display, 0)
        for _ in self._rectangles(time.monotonic()):
            pass

    def count_frames(self, seconds, region=None):
        """What was drawn in the next `seconds` (within `region`, when given)."""
        self.drain()
        counted = Frames()
        for when, rectangle in self._rectangles(time.monotonic() + seconds):
            if region is None or _overlaps(rectangle, region):
                counted.add(when, rectangle)
        return counted

    def pixels(self, region):
        x, y, w, h = region
        image = _x11.XGetImage(self.display, self.root, x, y, w, h, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError("GetImage failed")
        try:
            return ctypes.string_at(image.contents.data, image.contents.bytes_per_line * h)
        finally:
            _x11.XDestroyImage(image)

    def press(self, key):
        code = _x11.XKeysymToKeycode(self.display, KEYSYMS[key])
        _xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        _xtst.XTestFakeKeyEvent(self.display, code, 0, 0)

    def key_to_pixels(self, key, region, timeout=5.0):
        """Seconds from a key pressed (and released) through XTEST to the first change of the pixels of
        `region` (x, y, width, height on the screen); None when they do not change within `timeout`."""
        self.drain()
        before = self.pixels(region)
        start = time.monotonic()
        self.press(key)
        _x11.XFlush(self.display)
        for when, rectangle in self._rectangles(start + timeout):
            if _overlaps(rectangle, region) and self.pixels(region) != before:
                return when - start
        return None
