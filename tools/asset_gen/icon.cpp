// The icon: the robot's head in flight, its rotor spinning above and a small thruster flame below,
// on a transparent background. The window's icon is drawn pixel by pixel at 32 by 32; the
// desktop's icons are the same design drawn finer, at any size.
#include "palette.h"
#include "pictures.h"

namespace asset_gen {

namespace {

constexpr Rgb kBody{246, 172, 62};
constexpr Rgb kBodyShade{210, 122, 44};
constexpr Rgb kBodyLight{255, 222, 140};
constexpr Rgb kSteel{156, 166, 184};
constexpr Rgb kSteelLight{214, 222, 234};
constexpr Rgb kEye{120, 232, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kFlame{255, 118, 38};
constexpr Rgb kFlameCore{255, 232, 124};

// The icon on a canvas 32 * scale pixels a side: every pixel of the 32 by 32 design a square of
// scale by scale, the round shapes drawn at the finer size. At scale 1 it is the window icon.
Canvas drawIconAt(int scale) {
    const int s = scale;
    Canvas icon(32 * s, 32 * s);
    // One pixel of the design.
    const auto dot = [&icon, s](int x, int y, Rgb colour) {
        icon.fillRect(x * s, y * s, s, s, colour);
    };
    const auto at = [s](double x, double y) { return PointF{x * s, y * s}; };

    // Rotor: a long blade on a hub, carried by a short mast.
    icon.fillRoundedRect(3 * s, 3 * s, 26 * s, 3 * s, 1.5 * s, kSteel);
    icon.fillRect(5 * s, 3 * s, 22 * s, s, kSteelLight);
    icon.fillRect(14 * s, 2 * s, 4 * s, 5 * s, palette::kInk);
    icon.fillRect(15 * s, 7 * s, 2 * s, 3 * s, kSteel);

    // Head: a rounded box, shaded towards the bottom right, with a shine at the top left.
    icon.fillRoundedRect(7 * s, 10 * s, 18 * s, 16 * s, 5.0 * s, kBodyShade);
    icon.fillRoundedRect(7 * s, 10 * s, 17 * s, 14 * s, 5.0 * s, kBody);
    icon.fillRect(10 * s, 11 * s, 5 * s, s, kBodyLight);
    dot(8, 13, kBodyLight);
    dot(9, 12, kBodyLight);

    // Visor with two bright eyes and a glint in each.
    icon.fillRoundedRect(10 * s, 14 * s, 12 * s, 7 * s, 3.0 * s, palette::kInk);
    icon.disc(at(13.5, 17.5), 1.8 * s, kEye);
    icon.disc(at(18.5, 17.5), 1.8 * s, kEye);
    dot(13, 16, kWhite);
    dot(18, 16, kWhite);
    // A small smile.
    dot(14, 22, palette::kInk);
    dot(15, 23, palette::kInk);
    dot(16, 23, palette::kInk);
    dot(17, 22, palette::kInk);

    // Thruster nozzle under the chin.
    icon.fillRect(13 * s, 26 * s, 6 * s, 2 * s, kSteel);

    // An outline one design pixel wide, round at the finer sizes.
    icon.halo(palette::kInk, s + 0.5);

    // The flame glows, so it gets no outline.
    icon.fillPolygon({at(12.5, 28.0), at(19.5, 28.0), at(16.0, 32.0)}, kFlame);
    icon.fillPolygon({at(14.0, 28.0), at(18.0, 28.0), at(16.0, 30.8)}, kFlameCore);
    return icon;
}

}  // namespace

Canvas drawIcon() {
    return drawIconAt(1);
}

RgbaPicture drawDesktopIcon(int size) {
    // Drawn four times as large and shrunk, a pixel for every four by four: its alpha is the
    // share of them that is drawn, its colour their mean, so edges come out smooth.
    constexpr int kFine = 4;
    const Canvas fine = drawIconAt(size * kFine / 32);
    RgbaPicture picture{size, size,
                        std::vector<std::uint8_t>(static_cast<size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int drawn = 0;
            int sum[3] = {0, 0, 0};
            for (int fy = y * kFine; fy < (y + 1) * kFine; ++fy) {
                for (int fx = x * kFine; fx < (x + 1) * kFine; ++fx) {
                    const Rgb colour = fine.get(fx, fy);
                    if (colour != kMagenta) {
                        drawn += 1;
                        sum[0] += colour.r;
                        sum[1] += colour.g;
                        sum[2] += colour.b;
                    }
                }
            }
            std::uint8_t* pixel = &picture.rgba[(static_cast<size_t>(y) * size + x) * 4];
            for (int c = 0; c < 3; ++c) {
                pixel[c] = static_cast<std::uint8_t>(drawn == 0 ? 0 : (sum[c] + drawn / 2) / drawn);
            }
            pixel[3] =
                static_cast<std::uint8_t>((drawn * 255 + kFine * kFine / 2) / (kFine * kFine));
        }
    }
    return picture;
}

}  // namespace asset_gen
