// What the person at the table knows from the words alone: his hand in the order the keys
// walk it, the pile's top card and the card under it, the suit to follow, every hand's card
// count, the order of play, each player's last named suit and whether the open penalty was
// taken. It answers the questions the standard player's choices ask of a "table"
// (core/table_view.h), so that his choices can be made from what was heard. Card indexes are
// made up from rank and suit (the lowest index of the game's deck with that face).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/cards.h"
#include "core/turns.h"

namespace tarrabel::sim {

struct HeardTable {
    GameVariant Game = GameVariant::Tarrabel;
    std::vector<int> Hand;        // the person's cards, from the left as the keys walk them
    int Top = -1;                 // the pile's top card, -1 while the pile is empty
    int Under = -1;               // the card under it, -1 when none is known
    int32_t FollowSuit = kClubs;  // kAnySuit: any card; -1 until a wild card's suit is named
    std::array<int16_t, kSeats> Counts{};
    std::array<int32_t, kSeats> Named{kNoSuit, kNoSuit, kNoSuit, kNoSuit};
    std::array<bool, kSeats> Eliminated{};
    bool Reversed = false;  // play goes round to the left
    bool Taken = false;     // the penalty of the top card was taken (or lapsed)

    // ---- the table's questions ----
    const VariantSettings& Rules() const { return kVariantSettings[int(Game)]; }
    GameVariant Variant() const { return Game; }
    int16_t RankOf(int card) const { return CardTablesFor(Game).Rank[size_t(card)]; }
    int32_t SuitOf(int card) const { return CardTablesFor(Game).Suit[size_t(card)]; }
    // Only the person's own hand is known; the others' cards are hidden.
    int Card(int seat, int slot) const { return seat == kHuman ? Hand[size_t(slot)] : -1; }
    int SlotEnd(int seat) const { return seat == kHuman ? int(Hand.size()) : 0; }
    int16_t TopRank() const { return Top < 0 ? kNoRank : RankOf(Top); }
    int32_t TopSuit() const { return Top < 0 ? kClubs : SuitOf(Top); }
    int UnderTopCard() const { return Under; }
    int32_t Follow() const { return FollowSuit; }
    int16_t Count(int seat) const { return Counts[size_t(seat)]; }
    int16_t After(int seat) const {
        return NeighbourSeat(seat, !Reversed, [&](int at) { return Eliminated[size_t(at)]; });
    }
    int32_t NamedSuit(int seat) const { return Named[size_t(seat)]; }
    bool PenaltyTaken() const { return Taken; }
};

}  // namespace tarrabel::sim
