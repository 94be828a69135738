"""Fast looks at the X display for the end-to-end tests: small screen regions and the
pointer's cursor, read through libX11 and libXfixes directly. A region read takes well
under a millisecond, so a button's 125 ms pushed look can be timed."""
import ctypes
import ctypes.util
import os


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong))]


_x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes") or "libXfixes.so.3")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.POINTER(_XImage)
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
_xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]

_ALL_PLANES = 0xFFFFFFFF
_Z_PIXMAP = 2


class Display:
    def __init__(self):
        self._dpy = _x11.XOpenDisplay(os.environ.get("DISPLAY", "").encode() or None)
        if not self._dpy:
            raise RuntimeError("cannot open the X display")
        self._root = _x11.XDefaultRootWindow(self._dpy)

    def close(self):
        if self._dpy:
            _x11.XCloseDisplay(self._dpy)
            self._dpy = None

    def rgb(self, x, y, w, h):
        """The r, g, b bytes of a rectangle of the screen, row after row, as in a
        brix.Screenshot (depth 24, 32 bits a pixel)."""
        image = _x11.XGetImage(self._dpy, self._root, x, y, w, h, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            im = image.contents
            assert im.bits_per_pixel == 32 and im.bytes_per_line == 4 * w, im.bits_per_pixel
            raw = ctypes.string_at(im.data, 4 * w * h)
        finally:
            _x11.XDestroyImage(image)
        out = bytearray(3 * w * h)
        out[0::3], out[1::3], out[2::3] = raw[2::4], raw[1::4], raw[0::4]
        return bytes(out)

    def cursor(self):
        """(width, height, xhot, yhot, ARGB pixels) of the cursor the pointer shows."""
        image = _xfixes.XFixesGetCursorImage(self._dpy)
        if not image:
            raise RuntimeError("XFixesGetCursorImage failed")
        try:
            c = image.contents
            pixels = [c.pixels[i] & 0xFFFFFFFF for i in range(c.width * c.height)]
            return c.width, c.height, c.xhot, c.yhot, pixels
        finally:
            _x11.XFree(image)
