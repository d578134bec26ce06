// What each key press means at the table, on any keyboard layout.
#include "platform/table_keys.h"

#include <gtest/gtest.h>

namespace tarrabel::platform {
namespace {

// Each row of the table below is passed to TableKeyOf, and the result must equal that row's
// expected meaning exactly.
TEST(TableKeys, EachPressMeansWhatTheKeysPageSays) {
    // One key press as the event gives it, plus what it should mean. The rows show letters going
    // by keycode and digits by scancode: the AZERTY row has scancode Q with keycode a and expects
    // Repeat, while scancode 1 with keycode & still expects Digit1.
    struct Case {
        const char* what;
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        // Modifier bits. In the rows, Shift and Num Lock leave the meaning unchanged, while Ctrl,
        // Alt and the logo key make the press mean nothing.
        uint16_t modifiers;
        // A true value marks a key-repeat event. Arrows and Page Down keep their meaning when
        // repeated, but Return and L give nothing, so one hold acts only once.
        bool repeat;
        // std::nullopt means the press has no meaning at the table at all. It is a different
        // result from TableKey::Other, which is the answer for a plain key that has no task.
        std::optional<TableKey> meaning;
    };
    const Case cases[] = {
        {"left arrow", SDL_SCANCODE_LEFT, SDLK_LEFT, 0, false, TableKey::Left},
        {"right arrow held down", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, true, TableKey::Right},
        {"Home", SDL_SCANCODE_HOME, SDLK_HOME, 0, false, TableKey::Home},
        {"End", SDL_SCANCODE_END, SDLK_END, 0, false, TableKey::End},
        {"Up", SDL_SCANCODE_UP, SDLK_UP, 0, false, TableKey::Up},
        {"Return", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, false, TableKey::Enter},
        {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, false, TableKey::Enter},
        {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, false, TableKey::Enter},
        {"Return held down plays once", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, true, std::nullopt},
        {"D", SDL_SCANCODE_D, SDLK_d, 0, false, TableKey::Draw},
        {"Shift+D", SDL_SCANCODE_D, SDLK_d, KMOD_LSHIFT, false, TableKey::Draw},
        {"X", SDL_SCANCODE_X, SDLK_x, 0, false, TableKey::Pass},
        {"R", SDL_SCANCODE_R, SDLK_r, 0, false, TableKey::Move},
        {"H", SDL_SCANCODE_H, SDLK_h, 0, false, TableKey::Hint},
        {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, false, TableKey::Rules},
        {"1 on the digits' row", SDL_SCANCODE_1, SDLK_1, 0, false, TableKey::Digit1},
        {"1 where AZERTY has &", SDL_SCANCODE_1, SDLK_AMPERSAND, 0, false, TableKey::Digit1},
        {"keypad 4", SDL_SCANCODE_KP_4, SDLK_KP_4, 0, false, TableKey::Digit4},
        {"C", SDL_SCANCODE_C, SDLK_c, 0, false, TableKey::LetterC},
        {"S", SDL_SCANCODE_S, SDLK_s, 0, false, TableKey::LetterS},
        // Letters go by name: on AZERTY the key where QWERTY has Q writes A, and Z is W.
        {"AZERTY's A (QWERTY's Q)", SDL_SCANCODE_Q, SDLK_a, 0, false, TableKey::Repeat},
        {"QWERTY's A on AZERTY writes Q", SDL_SCANCODE_A, SDLK_q, 0, false, TableKey::Other},
        {"Dvorak's D (QWERTY's H)", SDL_SCANCODE_H, SDLK_d, 0, false, TableKey::Draw},
        {"Dvorak's H (QWERTY's J)", SDL_SCANCODE_J, SDLK_h, 0, false, TableKey::Hint},
        // The table in words: the log, the questions, and the log's pages.
        {"L", SDL_SCANCODE_L, SDLK_l, 0, false, TableKey::Log},
        {"T", SDL_SCANCODE_T, SDLK_t, 0, false, TableKey::AskPile},
        {"Y", SDL_SCANCODE_Y, SDLK_y, 0, false, TableKey::AskHand},
        {"N", SDL_SCANCODE_N, SDLK_n, 0, false, TableKey::AskCounts},
        {"M", SDL_SCANCODE_M, SDLK_m, 0, false, TableKey::AskTotals},
        {"W", SDL_SCANCODE_W, SDLK_w, 0, false, TableKey::AskTurn},
        {"L held down asks once", SDL_SCANCODE_L, SDLK_l, 0, true, std::nullopt},
        {"Page Up", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0, false, TableKey::PageUp},
        {"Page Down held down", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, true, TableKey::PageDown},
        {"any other key", SDL_SCANCODE_K, SDLK_k, 0, false, TableKey::Other},
        {"Escape is read as held", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, false, std::nullopt},
        {"P is read as held", SDL_SCANCODE_P, SDLK_p, 0, false, std::nullopt},
        {"F11 switches the mode", SDL_SCANCODE_F11, SDLK_F11, 0, false, std::nullopt},
        {"a lone Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, false, std::nullopt},
        {"Caps Lock", SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, 0, false, std::nullopt},
        {"Alt+Tab is the desktop's", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LALT, false, std::nullopt},
        {"Ctrl+D is not D", SDL_SCANCODE_D, SDLK_d, KMOD_LCTRL, false, std::nullopt},
        {"the logo key's arrows", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LGUI, false, std::nullopt},
        {"Num Lock on changes nothing", SDL_SCANCODE_D, SDLK_d, KMOD_NUM, false, TableKey::Draw},
    };
    // The rows are independent, so the order they are checked in does not matter.
    for (const Case& c : cases) {
        // All the rows share one EXPECT, so the trace adds the row's description to any failure to
        // show which press went wrong.
        SCOPED_TRACE(c.what);
        // Comparing optionals checks both whether a value is present and what it is, so getting
        // Other where nothing was expected also fails.
        EXPECT_EQ(TableKeyOf(c.scancode, c.keycode, c.modifiers, c.repeat), c.meaning);
    }
}

}  // namespace
}  // namespace tarrabel::platform
