#include "render/Graphics.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "render/PictureFile.h"
#include "render/Surfaces.h"
#include "render/VideoStart.h"
#include "world/Entity.h"
#include "world/Level.h"
#include "world/Tile.h"
#include "world/TileSlots.h"

namespace {

constexpr size_t kFileNameBuffer = 256;

// Appends `part` to the zero-terminated `buffer` of kFileNameBuffer bytes. Returns false when
// it does not fit whole: a cut-off name would load some other file.
bool appendBounded(char* buffer, const char* part) {
    size_t used = std::strlen(buffer);
    size_t extra = std::strlen(part);
    if (used + extra >= kFileNameBuffer) {
        return false;
    }
    std::memcpy(buffer + used, part, extra + 1);
    return true;
}

}  // namespace

Graphics::Graphics(int32_t width, int32_t height, int32_t tileSize, std::FILE* problems)
    : width(width), height(height), tileSize(tileSize), problems_(problems) {
    columns = width / tileSize;
    rows = height / tileSize;

    // On sdl12-compat (the SDL 1.2 of newer systems, built on SDL2) the screen reaches the
    // window through an SDL2 renderer, by default OpenGL: for a surface drawn wholly in software
    // that loads Mesa and LLVM (some 90 MB resident) and costs frames. SDL2's software renderer
    // shows the same pixels without them. A player's own setting wins; classic SDL 1.2 reads
    // neither variable.
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);

    const std::string videoProblem = video::start();
    if (!videoProblem.empty()) {
        std::fprintf(stderr, "Unable to init SDL: %s\n", videoProblem.c_str());
        std::exit(1);
    }

    // The icon must be set before the first video mode, or SDL 1.2 ignores it.
    SDL_Surface* icon = loadPicture("data/images/icon.png");
    if (icon != nullptr) {
        surfaces::setIcon(icon);
        SDL_FreeSurface(icon);
    } else {
        std::fprintf(problems_, "Unable to load bitmap: %s\n", SDL_GetError());
    }

    SDL_WM_SetCaption("Zephlark!", "=3");

    screen = SDL_SetVideoMode(width, height, 32, SDL_DOUBLEBUF);
    if (screen == nullptr) {
        std::fprintf(problems_, "Unable to set video mode: %s\n", SDL_GetError());
        // Nothing can be drawn or converted without a screen: stop here, as a failed start.
        std::fflush(problems_);
        std::exit(1);
    }

    std::atexit(SDL_Quit);

    fonts[fontsUsed] = Font(0, 0, 9, 855, 0, 0);
    registerFont(&fonts[fontsUsed], "kestrine_9");
    fontsUsed += 1;

    fonts[fontsUsed] = Font(0, 0, 9, 855, 0, 0);
    registerFont(&fonts[fontsUsed], "kestrine_9_negative");
    fontsUsed += 1;

    debug = true;
    outlines = false;
    lineThickness = 1;
}

void Graphics::registerFont(Font* fon, const char* path) {
    // Glyphs are cut from anywhere down a tall, narrow sheet; a run-length encoded sheet would
    // be walked from its top row for every glyph drawn, so font sheets keep plain pixels.
    registerImage(fontSurfaces, fontCount, kFontCapacity, kFontPictures, path, fon->surfaceIndex,
                  SDL_SRCCOLORKEY);
}

void Graphics::registerSprite(Sprite* spr, const char* path) {
    registerImage(spriteSurfaces, spriteCount, kSpriteCapacity, kSpritePictures, path,
                  spr->surfaceIndex);
}

void Graphics::registerEntity(Entity* ent, const char* path) {
    if (ent == nullptr) {
        return;
    }
    registerImage(entitySurfaces, entityCount, kEntityCapacity, kEntityPictures, path,
                  ent->graphicIndex);
}

void Graphics::registerTile(Tile* til, const char* path, Level* lvl) {
    if (til == nullptr) {
        return;
    }
    const TileSlot slot = tilePictureSlot(til->type, lvl, tileSlotTypes, tileCount, kTileCapacity);
    if (slot.index == kNoTileSlot) {
        return;
    }
    if (!slot.fresh) {
        til->graphicIndex = slot.index;
        return;
    }
    registerImage(tileSurfaces, tileCount, kTileCapacity, kTilePictures, path, til->graphicIndex);
    tileSlotTypes[slot.index] = til->type;
}

void Graphics::registerImage(SDL_Surface** table, int32_t& counter, int32_t capacity,
                             const char* directory, const char* path, int32_t& slotField,
                             Uint32 keyFlags) {
    const int32_t slot = counter;
    if (slot >= capacity || slot < 0) {
        return;
    }
    slotField = slot;

    char fileName[kFileNameBuffer] = {};
    const bool fits = appendBounded(fileName, kPictureDirectory) &&
                      appendBounded(fileName, directory) && appendBounded(fileName, path) &&
                      appendBounded(fileName, kPictureExtension);

    SDL_Surface* converted = nullptr;
    if (!fits) {
        SDL_SetError("Image file name too long: %s%s%s%s", kPictureDirectory, directory, path,
                     kPictureExtension);
        std::fprintf(problems_, "Unable to load bitmap: %s\n", SDL_GetError());
    } else {
        loading = loadPicture(fileName);
        if (loading == nullptr) {
            std::fprintf(problems_, "Unable to load bitmap: %s\n", SDL_GetError());
        } else {
            converted = surfaces::forScreen(loading, screen, keyFlags);
            if (converted == nullptr) {
                std::fprintf(problems_, "Unable to load bitmap: %s\n", SDL_GetError());
            }
            SDL_FreeSurface(loading);
            loading = nullptr;
        }
    }

    table[slot] = converted;
    counter += 1;
}

void Graphics::release() {
    auto freeTable = [](SDL_Surface** table, int32_t count, int32_t capacity) {
        const int32_t used = count < capacity ? count : capacity;
        for (int32_t i = used - 1; i >= 0; --i) {
            if (table[i] != nullptr) {
                SDL_FreeSurface(table[i]);
                table[i] = nullptr;
            }
        }
    };
    for (GlyphCuts& cuts : glyphCuts) {
        cuts.clear();
    }
    freeTable(entitySurfaces, entityCount, kEntityCapacity);
    freeTable(fontSurfaces, fontCount, kFontCapacity);
    freeTable(spriteSurfaces, spriteCount, kSpriteCapacity);
    freeTable(tileSurfaces, tileCount, kTileCapacity);
    for (TileType& type : tileSlotTypes) {
        type = EMPTY;
    }

    if (loading != nullptr) {
        SDL_FreeSurface(loading);
        loading = nullptr;
    }
    if (screen != nullptr) {
        SDL_FreeSurface(screen);  // SDL keeps the display surface until SDL_Quit
        screen = nullptr;
    }

    for (int32_t f = 0; f < fontsUsed && f < kFontCapacity; ++f) {
        Font& font = fonts[f];
        for (int i = Font::kGlyphCount - 1; i >= 0; --i) {
            font.glyphTops[i] = 0;
        }
        for (int i = Font::kTextSize - 1; i >= 0; --i) {
            font.text[i] = '\0';
        }
        font.clear();
    }
}

void Graphics::setCaption(const std::string& caption) {
    SDL_WM_SetCaption(caption.c_str(), "=3");
}

TileImages tileImagesFrom(Graphics& graphics) {
    return [&graphics](Tile& tile, const std::string& name, Level& level) {
        graphics.registerTile(&tile, name.c_str(), &level);
    };
}
