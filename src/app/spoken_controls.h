// The options dialog in words, for a player who cannot see it: the sentence that says the
// control under the keyboard frame, what kind of control it is and its state ("Expert,
// computer players, selected", "Slow animation, check box, checked", "Deck tab, 1 of 6"),
// and the whole text of a page of text. The sentences are filled in from the patterns of
// dialog_texts.h, so that a translation may put their fields in any order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "narration/catalogue.h"
#include "narration/fill_in.h"
#include "rules/rules_text.h"

namespace tarrabel {

enum class ControlKind : uint8_t {
    Tab,       // one of the row of tabs
    Choice,    // one of a group of buttons of which exactly one is selected
    CheckBox,  // a box that is checked or not
    Button,    // pressed, and done
    TextPage,  // a page of text: its frame reads the whole page
    List,      // a closed list that opens on Space: its caption and the value chosen
};

struct SpokenControl {
    ControlKind Kind = ControlKind::Button;
    std::string_view Caption;
    std::string_view Group;  // a choice: what the group chooses ("computer players")
    bool On = false;         // a choice selected, a box checked
    int Position = 0;        // a tab: its place, from 1, among Count tabs
    int Count = 0;
    std::string_view Detail;  // a button: what it goes back to (may be empty); a list: its value
    const TextSection* Sections = nullptr;  // a page of text: its sections
    size_t SectionCount = 0;
    // The language of the sentence: the captions above are in it already, the patterns that
    // put them together and a page's sections are translated with it (null: English).
    const Catalogue* Words = nullptr;
};

// The sentence that says the control and its state.
std::string SpokenSentence(const SpokenControl& control);

// The page's text as one run of sentences: each heading, then its paragraphs and list items,
// without the marks that lay them out on the screen.
std::string PageText(const TextSection* sections, size_t count, const Catalogue* words = nullptr);

}  // namespace tarrabel
