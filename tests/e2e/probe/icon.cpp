#include "Probe.h"

namespace probe {

// A window icon as the window manager gets it: its size and, per pixel, its colour (0xRRGGBB)
// and opacity (0 transparent, 255 opaque).
struct Icon {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> colours;
    std::vector<uint8_t> opacity;
};

// The exit code of `icon` when the window has no icon the way asked about.
constexpr int kNoSuchIcon = 3;

// A failed request on a pixmap that is gone would end the program in Xlib's own handler; the
// answer is a plain no instead.
bool xRequestFailed = false;
int noteXError(Display*, XErrorEvent*) {
    xRequestFailed = true;
    return 0;
}

// One colour channel of a true-colour pixel, scaled to 8 bits.
uint32_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = __builtin_ctzl(mask);
    const unsigned long top = mask >> shift;
    return static_cast<uint32_t>(((pixel & mask) >> shift) * 255 / top);
}

// The icon pixmap and its mask (opaque where set) named in the window's WM_HINTS. False when
// the hints name no pixmap or it cannot be read.
bool iconFromHints(Display* display, Window window, Icon& out, std::string& why) {
    XWMHints* hints = XGetWMHints(display, window);
    if (hints == nullptr || (hints->flags & IconPixmapHint) == 0 || hints->icon_pixmap == None) {
        if (hints != nullptr) {
            XFree(hints);
        }
        why = "WM_HINTS names no icon pixmap";
        return false;
    }
    const Pixmap pixmap = hints->icon_pixmap;
    const Pixmap mask = (hints->flags & IconMaskHint) != 0 ? hints->icon_mask : None;
    XFree(hints);

    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int w = 0;
    unsigned int h = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    Visual* visual = DefaultVisual(display, DefaultScreen(display));
    if (!XGetGeometry(display, pixmap, &root, &x, &y, &w, &h, &border, &depth) || w == 0 ||
        h == 0 || static_cast<int>(depth) != DefaultDepth(display, DefaultScreen(display))) {
        why = "the icon pixmap in WM_HINTS cannot be read as a colour picture";
        return false;
    }
    XImage* image = XGetImage(display, pixmap, 0, 0, w, h, AllPlanes, ZPixmap);
    XImage* bits = mask == None ? nullptr : XGetImage(display, mask, 0, 0, w, h, 1, XYPixmap);
    XSync(display, False);
    if (image == nullptr || (mask != None && bits == nullptr) || xRequestFailed) {
        why = "the icon pixmap or its mask in WM_HINTS cannot be read";
        return false;
    }
    out.w = static_cast<int>(w);
    out.h = static_cast<int>(h);
    for (int py = 0; py < out.h; ++py) {
        for (int px = 0; px < out.w; ++px) {
            const unsigned long p = XGetPixel(image, px, py);
            out.colours.push_back(channel(p, visual->red_mask) << 16 |
                                  channel(p, visual->green_mask) << 8 |
                                  channel(p, visual->blue_mask));
            const bool shown = bits == nullptr || XGetPixel(bits, px, py) != 0;
            out.opacity.push_back(shown ? 255 : 0);
        }
    }
    XDestroyImage(image);
    if (bits != nullptr) {
        XDestroyImage(bits);
    }
    return true;
}

// The pictures in the window's _NET_WM_ICON: width, height, then that many ARGB pixels, one
// after another. False when the window has none.
bool iconsFromNet(Display* display, Window window, std::vector<Icon>& out, std::string& why) {
    const Atom property = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, LONG_MAX / 4, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) != Success ||
        data == nullptr || type != XA_CARDINAL || format != 32) {
        if (data != nullptr) {
            XFree(data);
        }
        why = "the window has no _NET_WM_ICON";
        return false;
    }
    // Xlib hands 32-bit items over as longs.
    const unsigned long* items = reinterpret_cast<const unsigned long*>(data);
    size_t at = 0;
    while (at + 2 <= count) {
        const unsigned long w = items[at];
        const unsigned long h = items[at + 1];
        at += 2;
        if (w == 0 || h == 0 || w > 4096 || h > 4096 || w * h > count - at) {
            break;
        }
        Icon icon;
        icon.w = static_cast<int>(w);
        icon.h = static_cast<int>(h);
        for (unsigned long i = 0; i < w * h; ++i) {
            const unsigned long argb = items[at + i] & 0xFFFFFFFFUL;
            icon.colours.push_back(static_cast<uint32_t>(argb & 0xFFFFFF));
            icon.opacity.push_back(static_cast<uint8_t>(argb >> 24));
        }
        at += w * h;
        out.push_back(std::move(icon));
    }
    XFree(data);
    if (out.empty()) {
        why = "_NET_WM_ICON holds no whole picture";
        return false;
    }
    return true;
}

// Does the icon show the picture: the same size, every magenta pixel transparent, every other
// pixel opaque in the picture's colour?
bool iconShows(const Icon& icon, const Picture& picture, std::string& why) {
    char text[160];
    if (icon.w != picture.w || icon.h != picture.h) {
        std::snprintf(text, sizeof text, "it is %d x %d, the picture %d x %d", icon.w, icon.h,
                      picture.w, picture.h);
        why = text;
        return false;
    }
    long wrong = 0;
    for (int y = 0; y < icon.h; ++y) {
        for (int x = 0; x < icon.w; ++x) {
            const size_t i = static_cast<size_t>(y) * icon.w + x;
            const uint32_t wanted = picture.at(x, y);
            const bool same = wanted == kTransparent
                                  ? icon.opacity[i] == 0
                                  : icon.opacity[i] == 255 && icon.colours[i] == wanted;
            if (!same && wrong++ == 0) {
                std::snprintf(text, sizeof text,
                              "first at %d, %d: %06X at opacity %d where the picture has %06X", x,
                              y, icon.colours[i], icon.opacity[i], wanted);
                why = text;
            }
        }
    }
    if (wrong != 0) {
        why = std::to_string(wrong) + " pixels differ from the picture, " + why;
        return false;
    }
    return true;
}

int icon(const char* windowId, const std::string& way) {
    Picture picture;
    if (!loadPicture("data/images/icon.png", picture)) {
        return 1;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(noteXError);
    const Window window = static_cast<Window>(std::strtoul(windowId, nullptr, 0));
    std::vector<Icon> icons;
    std::string why;
    bool found = false;
    if (way == "hints") {
        Icon fromHints;
        found = iconFromHints(display, window, fromHints, why);
        icons.push_back(std::move(fromHints));
    } else {
        found = iconsFromNet(display, window, icons, why);
    }
    XCloseDisplay(display);
    const char* where = way == "hints" ? "WM_HINTS" : "_NET_WM_ICON";
    if (!found) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return kNoSuchIcon;
    }
    // _NET_WM_ICON may offer several sizes; one of them must be the picture.
    std::string reasons;
    for (const Icon& candidate : icons) {
        if (iconShows(candidate, picture, why)) {
            std::printf("the icon in %s is %d x %d and shows data/images/icon.png\n", where,
                        candidate.w, candidate.h);
            return 0;
        }
        reasons += (reasons.empty() ? "" : "; ") + why;
    }
    std::fprintf(stderr, "the icon in %s does not show data/images/icon.png: %s\n", where,
                 reasons.c_str());
    return 1;
}

}  // namespace probe
