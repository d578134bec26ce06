// One sentence of the table put into words: what the play log keeps, the caption line
// shows and the speech says. A fixed buffer, so that telling what happened never touches
// the heap (the frame loop stays free of allocations).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarrabel {

// What a sentence is about, which decides how it is shown and spoken.
enum class SentenceKind : uint8_t {
    Move,    // a player's move or what it caused: the log, a caption, spoken in turn; the
             // table waits for it to be spoken before the next player moves
    Deal,    // the deal's course: shuffled, dealt, the pile becomes the deck, the deal's end
    Prompt,  // the person is asked to act: his turn, the suit to name, the score page
    Answer,  // the answer to a key that asks (the pile, the hand, the counts, ...)
    Focus,   // the card under the keyboard's frame: spoken, a new one cuts the last one
             // short; not kept in the log
};

struct Sentence {
    static constexpr size_t kMaxBytes = 1536;  // a whole Pis Yedili hand fits
    SentenceKind Kind = SentenceKind::Move;
    uint16_t Length = 0;
    char Text[kMaxBytes] = {};

    std::string_view View() const { return {Text, Length}; }
};

// Hears each sentence as the narrator makes it.
class SentenceSink {
  public:
    virtual ~SentenceSink() = default;
    virtual void Said(const Sentence& s) = 0;
};

}  // namespace tarrabel
