/*
 * Saves a window's pixels, as the screen shows them, to a picture file, with exit code 1 on any
 * failure and 0 on success. The window's size comes from its attributes and its place from its
 * origin in root coordinates. The pixels are then read from the root window over that rectangle,
 * so whatever lies over the window is captured too.
 */
#include "Probe.h"

namespace probe {

// The window's pixels as the screen shows them, read from the root window at its place.
int capture(const char* windowId, const char* outFile) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    // Base 0 takes the id in hex with a 0x prefix or in decimal; text that is no number gives
    // window 0.
    const Window window = static_cast<Window>(std::strtoul(windowId, nullptr, 0));
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        std::fprintf(stderr, "no window %s\n", windowId);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // Finds where the window's top-left corner lies on the root window, which is where the root is
    // read from.
    XTranslateCoordinates(display, window, root, 0, 0, &rootX, &rootY, &child);
    XImage* image = XGetImage(display, root, rootX, rootY, attributes.width, attributes.height,
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "cannot read the window's pixels\n");
        return 1;
    }
    Picture pic;
    pic.w = attributes.width;
    pic.h = attributes.height;
    pic.pixels.resize(static_cast<size_t>(pic.w) * pic.h);
    // Xvfb's 24-bit screens hold a pixel in 32 bits, red in the third byte: read straight from
    // the rows, many times faster than a call a pixel.
    const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                        image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
                        image->blue_mask == 0xFF;
    if (direct) {
        for (int y = 0; y < pic.h; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < pic.w; ++x) {
                // The top byte carries no colour and is masked off.
                pic.pixels[static_cast<size_t>(y) * pic.w + x] = row[x] & 0xFFFFFF;
            }
        }
    }
    // This path runs only when the direct one did not: each pixel's masked channels are shifted
    // into 0xRRGGBB.
    for (int y = 0; y < pic.h && !direct; ++y) {
        for (int x = 0; x < pic.w; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const uint32_t r = static_cast<uint32_t>((p & image->red_mask) >> 16) & 0xFF;
            const uint32_t g = static_cast<uint32_t>((p & image->green_mask) >> 8) & 0xFF;
            const uint32_t b = static_cast<uint32_t>(p & image->blue_mask) & 0xFF;
            pic.pixels[static_cast<size_t>(y) * pic.w + x] = r << 16 | g << 8 | b;
        }
    }
    // The pixels are already copied into pic, so the image and the display can go before saving.
    XDestroyImage(image);
    XCloseDisplay(display);
    if (!savePicture(pic, outFile)) {
        std::fprintf(stderr, "cannot write %s\n", outFile);
        return 1;
    }
    return 0;
}

}  // namespace probe
