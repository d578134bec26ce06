/*
 * Turns an SDL key press into the table's key, or into nothing when the table should leave the
 * press alone. TableKeyOf first drops presses held with Ctrl, Alt or GUI and keys it refuses
 * outright, then tries ByPlace on the scancode, where the key's position counts, then ByName on
 * the keycode, where the layout's letter counts. Any other key maps to Other. Held-down repeats
 * pass only for the keys that Repeats accepts.
 */
#include "platform/table_keys.h"

namespace tarrabel::platform {

namespace {

// A modifier or lock pressed alone yields nothing, not Other; the range LCTRL through RGUI covers
// Ctrl, Shift, Alt and GUI on both sides.
bool IsModifierOrLock(SDL_Scancode s) {
    return (s >= SDL_SCANCODE_LCTRL && s <= SDL_SCANCODE_RGUI) || s == SDL_SCANCODE_CAPSLOCK ||
           s == SDL_SCANCODE_NUMLOCKCLEAR || s == SDL_SCANCODE_SCROLLLOCK || s == SDL_SCANCODE_MODE;
}

// Matched by position, so digits come from the top row and the keypad alike under any layout, and
// Return, keypad Enter and Space all give Enter.
std::optional<TableKey> ByPlace(SDL_Scancode s) {
    switch (s) {
        case SDL_SCANCODE_LEFT:
            return TableKey::Left;
        case SDL_SCANCODE_RIGHT:
            return TableKey::Right;
        case SDL_SCANCODE_UP:
            return TableKey::Up;
        case SDL_SCANCODE_DOWN:
            return TableKey::Down;
        case SDL_SCANCODE_HOME:
            return TableKey::Home;
        case SDL_SCANCODE_END:
            return TableKey::End;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
            return TableKey::Enter;
        case SDL_SCANCODE_F1:
            return TableKey::Rules;
        case SDL_SCANCODE_PAGEUP:
            return TableKey::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return TableKey::PageDown;
        case SDL_SCANCODE_1:
        case SDL_SCANCODE_KP_1:
            return TableKey::Digit1;
        case SDL_SCANCODE_2:
        case SDL_SCANCODE_KP_2:
            return TableKey::Digit2;
        case SDL_SCANCODE_3:
        case SDL_SCANCODE_KP_3:
            return TableKey::Digit3;
        case SDL_SCANCODE_4:
        case SDL_SCANCODE_KP_4:
            return TableKey::Digit4;
        default:
            return std::nullopt;
    }
}

// Matched by the layout's letter, so Draw is wherever the layout puts D.
std::optional<TableKey> ByName(SDL_Keycode k) {
    switch (k) {
        case SDLK_d:
            return TableKey::Draw;
        case SDLK_x:
            return TableKey::Pass;
        case SDLK_r:
            return TableKey::Move;
        case SDLK_h:
            return TableKey::Hint;
        case SDLK_c:
            return TableKey::LetterC;
        case SDLK_s:
            return TableKey::LetterS;
        // The table in words: the log and the questions.
        case SDLK_l:
            return TableKey::Log;
        case SDLK_t:
            return TableKey::AskPile;
        case SDLK_y:
            return TableKey::AskHand;
        case SDLK_n:
            return TableKey::AskCounts;
        case SDLK_m:
            return TableKey::AskTotals;
        case SDLK_w:
            return TableKey::AskTurn;
        case SDLK_a:
            return TableKey::Repeat;
        default:
            return std::nullopt;
    }
}

bool Repeats(TableKey k) {
    return k == TableKey::Left || k == TableKey::Right || k == TableKey::Up ||
           k == TableKey::Down || k == TableKey::PageUp || k == TableKey::PageDown;
}

}  // namespace

std::optional<TableKey> TableKeyOf(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t modifiers,
                                   bool repeat) {
    // Shift is not in this mask, so a letter pressed with Shift still maps.
    if ((modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return std::nullopt;
    // P is refused both by position and by letter, so no layout turns it into a table key.
    if (IsModifierOrLock(scancode) || scancode == SDL_SCANCODE_ESCAPE ||
        scancode == SDL_SCANCODE_P || keycode == SDLK_p || scancode == SDL_SCANCODE_F11)
        return std::nullopt;
    std::optional<TableKey> key = ByPlace(scancode);
    if (!key) key = ByName(keycode);
    // A key that neither table knows is Other, not nothing.
    if (!key) key = TableKey::Other;
    // Holding Left gives one Left per repeat; holding D gives one Draw, and its repeats give
    // nothing.
    if (repeat && !Repeats(*key)) return std::nullopt;
    return key;
}

}  // namespace tarrabel::platform
