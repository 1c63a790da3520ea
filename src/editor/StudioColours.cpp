/*
 * Turns a studio colour into the pixel value the graphics maps it to.
 */
#include "editor/StudioColours.h"

#include "render/Graphics.h"

namespace editor {

uint32_t pixelOf(const Graphics& graphics, Colour colour) {
    return graphics.mapColor(colour.red, colour.green, colour.blue);
}

}  // namespace editor
