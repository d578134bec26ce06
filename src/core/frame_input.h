// The devices as one game frame sees them: what the platform reads from the keyboard and
// the mouse, and what the game logic (and the simulator's stand-ins for a person) feed
// into a frame.
#pragma once

#include <array>
#include <cstdint>

namespace tarrabel {

// The keys the table answers, by what they mean rather than where they sit: the platform
// maps letters by the name the keyboard layout gives them and the arrows by their place.
// Escape and P are read as held keys (FrameInput::EscapeDown, PauseKeyDown) instead.
enum class TableKey : uint8_t {
    Left,
    Right,
    Home,
    End,
    Up,
    Down,
    Enter,  // Return, the keypad's Enter or Space: plays the card under the focus frame
    Draw,   // D
    Pass,   // X
    Move,   // R: pick the card to move, then put it where the focus is
    Hint,   // H
    Rules,  // F1
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    LetterC,
    LetterS,
    Other,  // any other key: it turns the score page
    // The keys of the table in words, after Other so that the keys a kept match recorded
    // keep their codes. The game itself never sees them: the table screen answers them
    // (narration/asking_keys.h) and takes them out of the frame's input.
    PageUp,
    PageDown,
    Log,        // L: the play log
    AskPile,    // T: the top of the pile and what may follow it
    AskHand,    // Y: the person's whole hand, in order
    AskCounts,  // N: each player's card count
    AskTotals,  // M: the match totals
    AskTurn,    // W: whose turn it is, and which way play goes
    Repeat,     // A: the last sentence again
};

struct FrameInput {
    bool EscapeDown = false;
    bool PauseKeyDown = false;  // the key P
    // A button counts in every frame it is held, and also in the first frame after a press
    // that was released before the frame could see it (a quick click is never lost).
    bool LeftDown = false;
    bool RightDown = false;
    int32_t MouseX = 0, MouseY = 0;  // table coordinates, clamped to the table
    int8_t Wheel = 0;                // the mouse wheel's steps since the last frame, up > 0

    // The game is speaking the last move: the next player waits for it to be said, as at a
    // real table. Part of the input, so a kept match replays the same waits.
    bool WaitForSpeech = false;

    // Keys pressed since the last frame, oldest first (a held arrow repeats).
    static constexpr int kMaxKeys = 8;
    std::array<TableKey, kMaxKeys> Keys{};
    uint8_t KeyCount = 0;
    void PushKey(TableKey k) {
        if (KeyCount < kMaxKeys) Keys[KeyCount++] = k;
    }
};

}  // namespace tarrabel
