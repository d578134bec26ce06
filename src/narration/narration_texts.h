// Every sentence the table can be put into, as one table of templates with named fields:
// "{player} plays {card}." A sentence is always a whole template filled in, never pieced
// together from fragments, and a count that changes the words has a sentence of its own
// for one ("takes a card") and for more ("takes {count} cards"), so that each language can
// word them as it must. The words for cards, suits and small numbers are tables here too.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tarrabel {

enum class Say : uint8_t {
    // ---- the match and the deal ----
    MatchBegins,
    MatchBeginsEliminating,
    Seats,
    DealBegins,
    PlayGoesRight,
    PlayGoesLeft,
    EachGetsCards,
    YourCardsDealt,
    Starter,
    StarterIsWild,
    PersonOpens,
    OtherOpens,
    PileBecomesDeck,
    // ---- moves ----
    PersonPlays,
    OtherPlays,
    LeftPlaysFirst,
    RightPlaysFirst,
    TopPlaysFirst,
    PlayTurnsRight,
    PlayTurnsLeft,
    PersonMissesTurn,
    OtherMissesTurn,
    ChainStands,
    ElevenAgainstPerson,
    ElevenAgainstOther,
    ElevenCancelled,
    PersonPlaysAgain,
    OtherPlaysAgain,
    PersonNamesSuit,
    OtherNamesSuit,
    PersonCannotFollow,
    OtherCannotFollow,
    PersonDraws,
    PersonTakesOneAndMisses,
    PersonTakesAndMisses,
    PersonTakesOne,
    PersonTakes,
    OtherTakesOneAndMisses,
    OtherTakesAndMisses,
    OtherTakesOneThenPlays,
    OtherTakesThenPlays,
    PersonTakesOneForRun,
    PersonTakesForRun,
    OtherTakesOneForRun,
    OtherTakesForRun,
    PersonPasses,
    OtherPasses,
    DeckEmptyForPerson,
    DeckEmptyForOther,
    PersonMovesCard,
    // ---- the deal's end ----
    PersonIsOut,
    OtherIsOut,
    OtherHeld,
    DealPoints,
    Totals,
    OtherLeavesMatch,
    PersonWinsMatch,
    PersonLosesMatch,
    ShownHandsPrompt,
    NextDealPrompt,
    NewMatchPrompt,
    // ---- the person's turn ----
    YourTurnFollow,
    YourTurnSuitNamed,
    YourTurnAnyCard,
    YourTurnUnderJoker,
    YourTurnJokerOnJoker,
    YourTurnOpen,
    YourTurnChain,
    YourTurnEleven,
    YouMayPass,
    YouMayDrawAgain,
    NameTheSuit,
    // ---- the keyboard's frame ----
    FocusPlayable,
    FocusNotPlayable,
    FocusDeck,
    FocusDeckNoDraw,
    // ---- answers to the keys that ask ----
    PileShows,
    PileIsEmpty,
    SuitToFollowIs,
    AnyCardFollows,
    NoSuitFollows,
    PenaltyOpen,
    YourHand,
    YourHandEmpty,
    YouMayPlay,
    YouMayPlayNothing,
    CardCounts,
    TotalsAnswer,
    YourTurnNow,
    LeftToPlay,
    RightToPlay,
    TopToPlay,
    NobodyToPlay,
    NothingSaidYet,
    // ---- pieces of lists ----
    PersonScore,
    OtherScore,
    OtherOutOfMatch,
};
inline constexpr int kSayCount = int(Say::OtherOutOfMatch) + 1;

struct SentenceTemplate {
    Say Id;
    std::string_view Text;
};

// clang-format off
inline constexpr std::array<SentenceTemplate, kSayCount> kSentenceTemplates = {{
    {Say::MatchBegins,             "A new match of {game}: it ends when a total passes {target} points, and the lowest total wins."},
    {Say::MatchBeginsEliminating,  "A new match of {game}: a player whose total passes {target} points leaves the match, and the last one left wins."},
    {Say::Seats,                   "At the table: {right} on your right, {top} opposite you, {left} on your left."},
    {Say::DealBegins,              "Deal {number}: the cards are shuffled."},
    {Say::PlayGoesRight,           "Play goes round to the right."},
    {Say::PlayGoesLeft,            "Play goes round to the left."},
    {Say::EachGetsCards,           "Each player gets {count} cards."},
    {Say::YourCardsDealt,          "Your cards: {cards}."},
    {Say::Starter,                 "The starter is {card}."},
    {Say::StarterIsWild,           "The starter, {card}, is wild: it goes back into the deck."},
    {Say::PersonOpens,             "You open the deal."},
    {Say::OtherOpens,              "{player} opens the deal."},
    {Say::PileBecomesDeck,         "The pile becomes the deck."},

    {Say::PersonPlays,             "You play {card}."},
    {Say::OtherPlays,              "{player} plays {card}."},
    {Say::LeftPlaysFirst,          "{player}, on your left, plays {card}."},
    {Say::RightPlaysFirst,         "{player}, on your right, plays {card}."},
    {Say::TopPlaysFirst,           "{player}, opposite you, plays {card}."},
    {Say::PlayTurnsRight,          "Play turns round: it goes to the right now."},
    {Say::PlayTurnsLeft,           "Play turns round: it goes to the left now."},
    {Say::PersonMissesTurn,        "You miss your turn."},
    {Say::OtherMissesTurn,         "{player} misses a turn."},
    {Say::ChainStands,             "The chain stands at {count} cards."},
    {Say::ElevenAgainstPerson,     "You must take eleven cards, unless you cancel them with a red jack."},
    {Say::ElevenAgainstOther,      "{player} must take eleven cards, unless a red jack cancels them."},
    {Say::ElevenCancelled,         "The eleven cards are cancelled."},
    {Say::PersonPlaysAgain,        "You play again."},
    {Say::OtherPlaysAgain,         "{player} plays again."},
    {Say::PersonNamesSuit,         "You name {suit}."},
    {Say::OtherNamesSuit,          "{player} names {suit}."},
    {Say::PersonCannotFollow,      "You cannot follow and draw {card}."},
    {Say::OtherCannotFollow,       "{player} cannot follow and draws a card."},
    {Say::PersonDraws,             "You draw {card}."},
    {Say::PersonTakesOneAndMisses, "You take a card and miss your turn: {cards}."},
    {Say::PersonTakesAndMisses,    "You take {count} cards and miss your turn: {cards}."},
    {Say::PersonTakesOne,          "You take a card: {cards}."},
    {Say::PersonTakes,             "You take {count} cards: {cards}."},
    {Say::OtherTakesOneAndMisses,  "{player} takes a card and misses a turn."},
    {Say::OtherTakesAndMisses,     "{player} takes {count} cards and misses a turn."},
    {Say::OtherTakesOneThenPlays,  "{player} takes a card, then plays."},
    {Say::OtherTakesThenPlays,     "{player} takes {count} cards, then plays."},
    {Say::PersonTakesOneForRun,    "You take a card for the last run: {cards}."},
    {Say::PersonTakesForRun,       "You take {count} cards for the last run: {cards}."},
    {Say::OtherTakesOneForRun,     "{player} takes a card for the last run."},
    {Say::OtherTakesForRun,        "{player} takes {count} cards for the last run."},
    {Say::PersonPasses,            "You pass."},
    {Say::OtherPasses,             "{player} passes."},
    {Say::DeckEmptyForPerson,      "The deck is empty: you draw nothing."},
    {Say::DeckEmptyForOther,       "The deck is empty: {player} draws nothing."},
    {Say::PersonMovesCard,         "You move {card} in your hand."},

    {Say::PersonIsOut,             "You are out: the deal is over."},
    {Say::OtherIsOut,              "{player} is out: the deal is over."},
    {Say::OtherHeld,               "{player} held {cards}."},
    {Say::DealPoints,              "Points this deal: {scores}."},
    {Say::Totals,                  "Totals: {scores}."},
    {Say::OtherLeavesMatch,        "{player} passes {target} points and leaves the match."},
    {Say::PersonWinsMatch,         "You win the match!"},
    {Say::PersonLosesMatch,        "You lose the match."},
    {Say::ShownHandsPrompt,        "Press a key for the score page."},
    {Say::NextDealPrompt,          "Press a key for the next deal."},
    {Say::NewMatchPrompt,          "Press a key for a new match."},

    {Say::YourTurnFollow,          "Your turn: follow {card}."},
    {Say::YourTurnSuitNamed,       "Your turn: the suit is {suit}, named with {card}."},
    {Say::YourTurnAnyCard,         "Your turn: any card may follow {card}."},
    {Say::YourTurnUnderJoker,      "Your turn: {card} lies on top; follow {suit}."},
    {Say::YourTurnJokerOnJoker,    "Your turn: {card} lies on a joker; no suit follows, only a joker or {wild}."},
    {Say::YourTurnOpen,            "Your turn: open the deal with a club or a jack."},
    {Say::YourTurnChain,           "Your turn: answer the chain of {count} with {answer}, or take {count} cards."},
    {Say::YourTurnEleven,          "Your turn: cancel the eleven cards with a red jack, or take them."},
    {Say::YouMayPass,              "You may play a card or pass."},
    {Say::YouMayDrawAgain,         "You may play a card or draw again."},
    {Say::NameTheSuit,             "Name the suit: 1 clubs, 2 diamonds, 3 hearts, 4 spades."},

    {Say::FocusPlayable,           "{card}, can be played."},
    {Say::FocusNotPlayable,        "{card}, cannot be played."},
    {Say::FocusDeck,               "The deck: draw a card."},
    {Say::FocusDeckNoDraw,         "The deck."},

    {Say::PileShows,               "On the pile: {card}."},
    {Say::PileIsEmpty,             "The pile is empty: open with a club or a jack."},
    {Say::SuitToFollowIs,          "The suit to follow is {suit}."},
    {Say::AnyCardFollows,          "Any card may follow."},
    {Say::NoSuitFollows,           "No suit follows: only a joker or {wild}."},
    {Say::PenaltyOpen,             "{count} cards are waiting for the next player."},
    {Say::YourHand,                "Your cards, from the left: {cards}."},
    {Say::YourHandEmpty,           "You hold no cards."},
    {Say::YouMayPlay,              "You may play {cards}."},
    {Say::YouMayPlayNothing,       "You have nothing to play."},
    {Say::CardCounts,              "Cards in hand: {scores}; {count} in the deck."},
    {Say::TotalsAnswer,            "Totals: {scores}; the match ends past {target} points."},
    {Say::YourTurnNow,             "It is your turn."},
    {Say::LeftToPlay,              "{player}, on your left, is to play."},
    {Say::RightToPlay,             "{player}, on your right, is to play."},
    {Say::TopToPlay,               "{player}, opposite you, is to play."},
    {Say::NobodyToPlay,            "Nobody is to play now."},
    {Say::NothingSaidYet,          "Nothing has been said yet."},

    {Say::PersonScore,             "you {count}"},
    {Say::OtherScore,              "{player} {count}"},
    {Say::OtherOutOfMatch,         "{player} out"},
}};
// clang-format on

// The template of a sentence (the table is in the order of Say: checked at compile time).
constexpr std::string_view TemplateOf(Say id) {
    return kSentenceTemplates[size_t(id)].Text;
}
constexpr bool TemplatesInOrder() {
    for (size_t i = 0; i < kSentenceTemplates.size(); ++i)
        if (size_t(kSentenceTemplates[i].Id) != i) return false;
    return true;
}
// kSentenceTemplates lists the sentences in the order of Say.
static_assert(TemplatesInOrder());

// ---- the words inside the sentences ----

// A card: "{rank} of {suit}", the rank with its article ("the seven of clubs"); the jokers
// and the black jacks of Illustrated Agonia have their own words.
inline constexpr std::string_view kCardOfSuit = "{rank} of {suit}";
inline constexpr std::string_view kElevenCardJack = "the eleven-card jack of {suit}";
inline constexpr std::string_view kRedJoker = "the red joker";
inline constexpr std::string_view kBlackJoker = "the black joker";
// A card the table cannot name (never said in play).
inline constexpr std::string_view kSomeCard = "a card";

// By rank, 1 (the ace) to 13 (the king), with the article a card's name takes: words of their
// own, apart from the counts' "two" or "ten", for the languages whose card names differ.
inline constexpr std::array<std::string_view, 14> kRankWords = {
    "",          "the ace",   "the two",  "the three", "the four", "the five",  "the six",
    "the seven", "the eight", "the nine", "the ten",   "the jack", "the queen", "the king"};
// "an eight": the answer to a chain in the person's prompt.
inline constexpr std::array<std::string_view, 14> kRankWithArticle = {
    "",        "an ace",   "a two",  "a three", "a four", "a five",  "a six",
    "a seven", "an eight", "a nine", "a ten",   "a jack", "a queen", "a king"};
// By suit code: clubs, hearts, spades, diamonds.
inline constexpr std::array<std::string_view, 4> kSuitWords = {"clubs", "hearts", "spades",
                                                               "diamonds"};

// Counts of cards are said as words up to twenty, as a person says them.
inline constexpr std::array<std::string_view, 21> kNumberWords = {
    "no",       "one",     "two",     "three",     "four",     "five",     "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};

// Joining the items of a list: "a, b and c".
inline constexpr std::string_view kListComma = ", ";
inline constexpr std::string_view kListAnd = " and ";

}  // namespace tarrabel
