#include "presentation/bitmap_font.h"

#include <cmath>

#include "core/utf8_text.h"
#include "platform/platform.h"

namespace tarrabel {

bool BitmapFont::Load(platform::Platform& platform, const std::string& path, int cellWidth,
                      int cellHeight, int columns, std::string* error) {
    SetCells(cellWidth, cellHeight, columns);
    std::string why;
    if (platform.LoadPicture(path, &Picture, &why)) return true;
    // The game's message for a font it cannot load, in the form of all its loading errors
    // (53: a missing file), with the loader's reason naming the file.
    if (error)
        *error =
            "Error in function clsDXBitmapFont.CreateSpriteFromFile() \r\nError Number: 53"
            "\r\n" +
            why;
    return false;
}

void BitmapFont::SetCells(int cellWidth, int cellHeight, int columns) {
    CellWidth = cellWidth;
    CellHeight = cellHeight;
    columns_ = columns > 0 ? columns : 1;
}

void BitmapFont::SetTransparent(platform::ColorKey key) {
    platform::SetSurfaceColorKey(Picture, key);
}

platform::Rect BitmapFont::RectOfCell(int32_t cell) const {
    const int32_t left = (cell % columns_) * CellWidth, top = (cell / columns_) * CellHeight;
    return {left, top, left + CellWidth, top + CellHeight};
}

platform::Rect BitmapFont::CellRect(int c) const {
    return RectOfCell(Blocks.empty() ? c - 32 : CellOfCharacter(Blocks, char32_t(c)));
}

void BitmapFont::DrawText(DrawList& list, std::string_view text, bool keyed) const {
    const float a = float(Advance());
    if (Blocks.empty()) {
        for (size_t i = 0; i < text.size(); ++i)
            DrawChar(list, int(static_cast<unsigned char>(text[i])), XPos + a * float(i), keyed);
        return;
    }
    const int32_t missing = CellOfCharacter(Blocks, kMissingCharacter);
    size_t at = 0;
    for (int32_t i = 0; at < text.size(); ++i) {
        const char32_t c = NextCharacter(text, &at);
        // The spaces are blank cells, nothing to copy; the control characters have none.
        if (c <= U' ' || c == 0xA0) continue;
        const int32_t cell = CellOfCharacter(Blocks, c);
        DrawCell(list, cell >= 0 ? cell : missing, XPos + a * float(i), keyed);
    }
}

void BitmapFont::DrawChar(DrawList& list, int code, float x, bool keyed) const {
    // A code below the space has no cell; one past the picture's last row is refused by
    // the blit, like any rectangle outside the picture.
    if (code < 32) return;
    DrawCell(list, code - 32, x, keyed);
}

void BitmapFont::DrawCell(DrawList& list, int32_t cell, float x, bool keyed) const {
    if (cell < 0) return;
    // Halves round to even, as the rest of the table's positions do.
    const int32_t px = int32_t(std::lrint(x)), py = int32_t(std::lrint(YPos));
    list.Add(Pixels(), RectOfCell(cell), px, py, keyed);
}

}  // namespace tarrabel
