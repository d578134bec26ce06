#include "app/startup_dialog_view.h"

#include <imgui.h>
#include <imgui_internal.h>  // the keyboard focus, for Tab (see TabOrder)

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/dialog_texts.h"
#include "app/spoken_controls.h"
#include "core/languages.h"
#include "platform/ui_scale.h"

namespace tarrabel {

namespace {

// ImGui takes C strings; the texts are string_views into literals, so their data is
// terminated already where the view ends at the literal's end. Copy when unsure.
std::string Str(std::string_view s) {
    return std::string(s);
}

// A text of the dialog in its language, as ImGui takes it.
std::string Tr(const Catalogue* words, std::string_view english) {
    return std::string(Translated(words, english));
}

// ---- the room each text has ---------------------------------------------------------------
//
// Every text is checked against its room as it is laid out, so that a translation that is
// longer than English is caught (look.Misfit) rather than cut or run into its neighbour.

// The window's right edge, or a column's left edge, on the screen.
float WindowRight() {
    return ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
}
float ColumnLeft(float column) {
    return ImGui::GetWindowPos().x + column - ImGui::GetStyle().ItemSpacing.x * 0.5f;
}

// The item just drawn ends before `right`.
void EndsBefore(const StartupDialogLook& look, std::string_view text, float right) {
    if (look.Misfit && ImGui::GetItemRectMax().x > right + 0.5f) look.Misfit(text);
}

// A label that ImGui centres in a box of `width`: it must fit inside, with the frame's
// padding either side.
void LabelFits(const StartupDialogLook& look, std::string_view text, float width) {
    if (!look.Misfit) return;
    const std::string label(text);
    const float needed =
        ImGui::CalcTextSize(label.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
    if (needed > width + 0.5f) look.Misfit(text);
}

// The width of buttons that share a row: 120 units, or wider where a caption needs it.
float ButtonWidth(float scale, std::initializer_list<std::string_view> captions) {
    float width = std::round(120 * scale);
    for (std::string_view caption : captions) {
        const std::string label(caption);
        width = std::max(width, std::ceil(ImGui::CalcTextSize(label.c_str()).x +
                                          2 * ImGui::GetStyle().FramePadding.x));
    }
    return width;
}

// The widest word of a text, as drawn.
float WidestWord(std::string_view text) {
    float widest = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string word(text.substr(at, end - at));
        widest = std::max(widest, ImGui::CalcTextSize(word.c_str()).x);
        at = end + 1;
    }
    return widest;
}

// A paragraph wrapped to `width`: each of its words fits a line, so none is cut.
void WordsFit(const StartupDialogLook& look, std::string_view text, float width) {
    if (!look.Misfit) return;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string word(text.substr(at, end - at));
        if (ImGui::CalcTextSize(word.c_str()).x > width + 0.5f) {
            look.Misfit(text);
            return;
        }
        at = end + 1;
    }
}

// What the speech says of each kind of control, in the dialog's language: the captions are
// the English texts, translated here.
SpokenControl Choice(const Catalogue* words, std::string_view caption, std::string_view group,
                     bool selected) {
    SpokenControl c;
    c.Kind = ControlKind::Choice;
    c.Caption = Translated(words, caption);
    c.Group = Translated(words, group);
    c.On = selected;
    c.Words = words;
    return c;
}
SpokenControl CheckBox(const Catalogue* words, std::string_view caption, bool checked) {
    SpokenControl c;
    c.Kind = ControlKind::CheckBox;
    c.Caption = Translated(words, caption);
    c.On = checked;
    c.Words = words;
    return c;
}
// The detail is the caller's own text, in the dialog's language already.
SpokenControl Button(const Catalogue* words, std::string_view caption,
                     std::string_view detail = {}) {
    SpokenControl c;
    c.Kind = ControlKind::Button;
    c.Caption = Translated(words, caption);
    c.Detail = detail;
    c.Words = words;
    return c;
}

// ---- the keyboard -------------------------------------------------------------------------
//
// ImGui moves the focus between the controls with the arrow keys and presses the focused one
// with Space. Its Tab (in 1.86) visits text fields only, and the dialog has none; so the view
// lists its controls in reading order as it draws them (the tabs, the page's controls, the
// text of a page, Start, Exit) and moves the focus along that list on Tab and Shift+Tab. Each
// control is listed with what the speech says of it.
class TabOrder {
  public:
    struct Stop {
        ImGuiID Id;
        ImGuiWindow* Window;
        ImRect Rect;  // where the focus frame goes, on the screen
        SpokenControl Said;
    };

    // The control just drawn takes the next place; a disabled one is passed by, as the
    // arrow keys pass it by. The tabs come first: the open tab's page is drawn before the
    // tabs to its right.
    void Add(const SpokenControl& said) { Add(stops_, said); }
    // Keeps a text made for this frame (a caption put together from parts) for as long as
    // the order is read.
    std::string_view Keep(std::string text) { return kept_.emplace_back(std::move(text)); }
    void AddTab(const SpokenControl& said) { Add(tabs_, said); }

    // The control under the keyboard frame; null when the frame is on none of them.
    const Stop* Focused() const {
        const ImGuiID focused = FocusedId();
        for (const std::vector<Stop>* list : {&tabs_, &stops_})
            for (const Stop& stop : *list)
                if (stop.Id == focused) return &stop;
        return nullptr;
    }

    // On Tab the focus goes to the next control, on Shift+Tab to the one before, round the
    // ends; with the focus nowhere yet, to the first or the last. Ctrl+Tab is left to ImGui.
    void MoveFocusOnTab() const {
        const ImGuiIO& io = ImGui::GetIO();
        if (io.KeyCtrl || !ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Tab))) return;
        std::vector<Stop> stops = tabs_;
        stops.insert(stops.end(), stops_.begin(), stops_.end());
        const ImGuiID focused = FocusedId();
        const int count = int(stops.size());
        if (count == 0) return;
        int at = -1;
        for (int i = 0; i < count; ++i)
            if (stops[size_t(i)].Id == focused) at = i;
        const int step = io.KeyShift ? -1 : 1;
        const int next = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
        const Stop& stop = stops[size_t(next)];
        ImGui::FocusWindow(stop.Window);
        ImGui::SetFocusID(stop.Id, stop.Window);
        const ImVec2 origin = stop.Window->Pos;
        stop.Window->NavRectRel[ImGuiNavLayer_Main] =
            ImRect(stop.Rect.Min.x - origin.x, stop.Rect.Min.y - origin.y,
                   stop.Rect.Max.x - origin.x, stop.Rect.Max.y - origin.y);
        // Shown at once, as after an arrow key; the pointer's hover gives way to it.
        GImGui->NavDisableHighlight = false;
        GImGui->NavDisableMouseHover = true;
    }

  private:
    // Inside a text page the focus is the page's own (its item in the page around it).
    static ImGuiID FocusedId() {
        const ImGuiContext& g = *GImGui;
        return g.NavId != 0 ? g.NavId : (g.NavWindow ? g.NavWindow->ChildId : ImGuiID(0));
    }
    static void Add(std::vector<Stop>& list, const SpokenControl& said) {
        const ImGuiLastItemData& item = GImGui->LastItemData;
        if (item.ID == 0 || (item.InFlags & ImGuiItemFlags_Disabled)) return;
        list.push_back({item.ID, GImGui->CurrentWindow, item.NavRect, said});
    }

    std::vector<Stop> tabs_, stops_;
    std::deque<std::string> kept_;
};

// A page of text. Its frame is one control: Space on it lets the arrow keys (and Page Up,
// Page Down) scroll the text, Escape steps back out. Answers whether the keys are in it.
bool TextPage(const StartupDialogLook& look, std::string_view caption,
              const dialog::TextSection* sections, size_t count, TabOrder& order) {
    const Catalogue* words = look.Words;
    // The page's place in ImGui's memory (its scroll) is the same in every language.
    const std::string id = Str(caption);
    ImGui::BeginChild(id.c_str(), ImVec2(0, 0), true);
    const bool reading = ImGui::IsWindowFocused();
    for (size_t i = 0; i < count; ++i) {
        const dialog::TextSection& s = sections[i];
        if (!s.Heading.empty()) {
            const std::string_view heading = Translated(words, s.Heading);
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.89f, 0.73f, 0.32f, 1.0f));
            ImGui::TextUnformatted(heading.data(), heading.data() + heading.size());
            EndsBefore(look, heading, WindowRight());
            ImGui::PopStyleColor();
        }
        // Paragraphs and "- " list items, wrapped to the page.
        std::string_view body = Translated(words, s.Body);
        while (!body.empty()) {
            const size_t end = body.find('\n');
            std::string_view line = body.substr(0, end);
            body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
            if (line.empty()) {
                ImGui::Spacing();
                continue;
            }
            if (line.substr(0, 2) == "- ") {
                ImGui::Bullet();
                ImGui::SameLine();
                line.remove_prefix(2);
            }
            WordsFit(look, line, ImGui::GetContentRegionAvail().x);
            ImGui::TextWrapped("%s", Str(line).c_str());
        }
        ImGui::Spacing();
        ImGui::Separator();
        ImGui::Spacing();
    }
    ImGui::EndChild();
    // A page short enough to need no scrolling is no control. The frame on it reads it out.
    SpokenControl said;
    said.Kind = ControlKind::TextPage;
    said.Caption = Translated(words, caption);
    said.Sections = sections;
    said.SectionCount = count;
    said.Words = words;
    order.Add(said);
    return reading;
}

constexpr float kDescriptionColumn = 210;

// The name a language choice shows: the desktop's with the language it stands for, the
// others each in its own words.
std::string LanguageChoiceName(int choice, const Catalogue* w, std::string_view desktop) {
    if (choice > 0) return std::string(kLanguages[size_t(choice - 1)].Name);
    const int index = LanguageIndex(desktop);
    const std::string_view name = index >= 0 ? kLanguages[size_t(index)].Name : kLanguages[0].Name;
    return FillIn(Translated(w, dialog::kDesktopLanguageCaption), {{"language", name}});
}

// "Language:" and below it a list of the desktop's language and the six, `width` wide.
// Every word of the dialog changes as soon as one is picked.
void LanguageList(StartupDialog& d, const StartupDialogLook& look, float width, TabOrder& order) {
    const Catalogue* w = look.Words;
    const std::string_view desktop = look.DesktopLanguage;
    ImGui::Spacing();
    const std::string label = Tr(w, dialog::kLanguageLabel);
    ImGui::TextUnformatted(label.c_str());
    EndsBefore(look, dialog::kLanguageLabel, ImGui::GetItemRectMin().x + width);
    const int chosen = StartupDialog::LanguageChoiceOf(d.Language);
    const float listWidth = width;
    // The desktop's choice says which language that is; where the list is too narrow for
    // the whole caption it shows the language's name alone (the open list says the rest).
    std::string shown = LanguageChoiceName(chosen, w, desktop);
    const float textRoom =
        listWidth - ImGui::GetFrameHeight() - 2 * ImGui::GetStyle().FramePadding.x;
    if (chosen == 0 && ImGui::CalcTextSize(shown.c_str()).x > textRoom) {
        const int index = LanguageIndex(desktop);
        shown = std::string(index >= 0 ? kLanguages[size_t(index)].Name : kLanguages[0].Name);
    }
    LabelFits(look, shown, listWidth - ImGui::GetFrameHeight());
    ImGui::SetNextItemWidth(listWidth);
    if (ImGui::BeginCombo("###language", shown.c_str())) {
        for (int i = 0; i < StartupDialog::kLanguageChoices; ++i) {
            const std::string name = LanguageChoiceName(i, w, desktop);
            ImGui::PushID(i);
            if (ImGui::Selectable(name.c_str(), i == chosen)) d.ChooseLanguage(i);
            if (i == chosen && ImGui::IsWindowAppearing()) ImGui::SetItemDefaultFocus();
            SpokenControl item;
            item.Kind = ControlKind::Choice;
            item.Caption = i > 0 ? kLanguages[size_t(i - 1)].Name : order.Keep(name);
            item.Group = Translated(w, dialog::kSpokenLanguageGroup);
            item.On = i == chosen;
            item.Words = w;
            order.Add(item);
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    SpokenControl list;
    list.Kind = ControlKind::List;
    list.Caption = Translated(w, dialog::kLanguageLabel);
    list.Detail = order.Keep(LanguageChoiceName(chosen, w, desktop));  // the whole caption
    list.Words = w;
    order.Add(list);
}

void DeckPage(StartupDialog& d, const StartupDialogLook& look, TabOrder& order) {
    const float s = look.Scale;
    const Catalogue* w = look.Words;
    // Royal, Roya2, Roya3 in the order of their previews 0, 1, 2.
    ImGui::BeginGroup();
    for (int i = 0; i < StartupDialog::kDeckChoices; ++i) {
        const dialog::DeckOptionText& t = dialog::kDeckOptions[size_t(i)];
        const auto deck = StartupDialog::Deck(i);
        const std::string caption = Tr(w, t.Caption) + "###deck" + std::to_string(i);
        if (ImGui::RadioButton(caption.c_str(), d.SelectedDeck == deck)) d.ChooseDeck(deck);
        EndsBefore(look, t.Caption, WindowRight());
        order.Add(Choice(w, t.Spoken, dialog::kSpokenDeckGroup, d.SelectedDeck == deck));
        ImGui::Indent(32 * s);
        ImGui::TextDisabled("%s", Tr(w, t.Label).c_str());
        EndsBefore(look, t.Label, WindowRight());
        ImGui::Unindent(32 * s);
        ImGui::Spacing();
    }
    ImGui::EndGroup();
    ImGui::Spacing();
    // "Four-colour suits" to the left of the preview, which shows its effect.
    const float left = ImGui::GetCursorPosX(), width = ImGui::GetContentRegionAvail().x;
    const platform::UiTexture preview = look.Previews[size_t(d.SelectedDeck)];
    // Whole pixels, so the picture's own pixels are not smeared across two.
    const ImVec2 size(std::round(float(look.PreviewWidth) * s),
                      std::round(float(look.PreviewHeight) * s));
    // The box and its description keep to the left of the preview, which is centred unless
    // the box's caption needs it to move right.
    const float gap = ImGui::GetStyle().ItemSpacing.x * 2;
    const float boxWidth = ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x +
                           ImGui::CalcTextSize(Tr(w, dialog::kFourColourCaption).c_str()).x;
    const float previewLeft =
        left + std::clamp(std::floor((width - size.x) * 0.5f), std::ceil(boxWidth + gap),
                          std::max(0.0f, width - size.x));
    const float room = std::max(std::round(180 * s), previewLeft - left - gap);
    ImGui::BeginGroup();
    bool fourColour = d.FourColourSuits;
    if (ImGui::Checkbox(Tr(w, dialog::kFourColourCaption).c_str(), &fourColour))
        d.CheckFourColourSuits(fourColour);
    EndsBefore(look, dialog::kFourColourCaption, ImGui::GetWindowPos().x + left + room);
    WordsFit(look, Translated(w, dialog::kFourColourDescription), room);
    order.Add(CheckBox(w, dialog::kFourColourCaption, d.FourColourSuits));
    ImGui::PushTextWrapPos(left + room);
    ImGui::TextDisabled("%s", Tr(w, dialog::kFourColourDescription).c_str());
    ImGui::PopTextWrapPos();
    // The language under them, on the page the dialog opens on: a player who does not read
    // English finds it first.
    LanguageList(d, look, room, order);
    ImGui::EndGroup();
    ImGui::SameLine(previewLeft);
    if (preview)
        ImGui::Image(preview, size);
    else
        ImGui::Dummy(size);  // the same room, whether the archive has the pictures or not
}

// A note in the dimmed colour, wrapped at the window's edge from where the cursor is.
void WrappedNote(const StartupDialogLook& look, std::string_view english) {
    const std::string_view text = Translated(look.Words, english);
    WordsFit(look, text, WindowRight() - ImGui::GetCursorScreenPos().x);
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    ImGui::TextWrapped("%s", std::string(text).c_str());
    ImGui::PopStyleColor();
}

void OptionsPage(StartupDialog& d, const StartupDialogLook& look, TabOrder& order) {
    const float s = look.Scale;
    const Catalogue* w = look.Words;
    const float column = kDescriptionColumn * s;
    for (int i = 0; i < StartupDialog::kGameChoices; ++i) {
        const dialog::VariantOptionText& t = dialog::kGameTexts[size_t(i)];
        // Each game with its description beside it, so that the page fits without scrolling.
        if (ImGui::RadioButton(Tr(w, t.Caption).c_str(), d.GameChosen[size_t(i)])) d.ChooseGame(i);
        EndsBefore(look, t.Caption, ColumnLeft(column));
        order.Add(Choice(w, t.Caption, dialog::kSpokenGameGroup, d.GameChosen[size_t(i)]));
        ImGui::SameLine(column);
        WrappedNote(look, t.Description);
        if (i == 2) {
            // "Illustrated Agonia" belongs to "Agonia".
            ImGui::Indent(32 * s);
            ImGui::BeginDisabled(!d.IllustratedAgoniaEnabled);
            bool illustrated = d.IllustratedAgonia;
            if (ImGui::Checkbox(Tr(w, dialog::kIllustratedAgoniaCaption).c_str(), &illustrated))
                d.CheckIllustratedAgonia(illustrated);
            EndsBefore(look, dialog::kIllustratedAgoniaCaption, ColumnLeft(column));
            order.Add(CheckBox(w, dialog::kIllustratedAgoniaCaption, d.IllustratedAgonia));
            ImGui::EndDisabled();
            ImGui::Unindent(32 * s);
            ImGui::SameLine(column);
            WrappedNote(look, dialog::kIllustratedAgoniaDescription);
        }
    }
    ImGui::Separator();
    // The computer players' level: the label, then its buttons on the same line.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(Tr(w, dialog::kLevelLabel).c_str());
    EndsBefore(look, dialog::kLevelLabel, ColumnLeft(column));
    for (int i = 0; i < StartupDialog::kLevelChoices; ++i) {
        ImGui::SameLine(i == 0 ? column : 0.0f, i == 0 ? -1.0f : 24.0f * s);
        const std::string caption =
            Tr(w, dialog::kLevelCaptions[size_t(i)]) + "###level" + std::to_string(i);
        if (ImGui::RadioButton(caption.c_str(), d.LevelChosen[size_t(i)])) d.ChooseLevel(i);
        EndsBefore(look, dialog::kLevelCaptions[size_t(i)], WindowRight());
        order.Add(Choice(w, dialog::kLevelCaptions[size_t(i)], dialog::kSpokenLevelGroup,
                         d.LevelChosen[size_t(i)]));
    }
    ImGui::Indent(32 * s);
    WrappedNote(look, dialog::kLevelDescription);
    ImGui::Unindent(32 * s);
    ImGui::Separator();
    bool slow = d.SlowAnimation;
    if (ImGui::Checkbox(Tr(w, dialog::kSlowAnimationCaption).c_str(), &slow))
        d.CheckSlowAnimation(slow);
    EndsBefore(look, dialog::kSlowAnimationCaption, ColumnLeft(column));
    order.Add(CheckBox(w, dialog::kSlowAnimationCaption, d.SlowAnimation));
    // Its description beside it, in the games' description column, and two boxes to a
    // line below, so that the page needs no scrolling.
    ImGui::SameLine(column);
    WordsFit(look, Translated(w, dialog::kSlowAnimationDescription),
             WindowRight() - ImGui::GetCursorScreenPos().x);
    ImGui::TextWrapped("%s", Tr(w, dialog::kSlowAnimationDescription).c_str());
    bool showHands = d.ShowHands;
    if (ImGui::Checkbox(Tr(w, dialog::kShowHandsCaption).c_str(), &showHands))
        d.CheckShowHands(showHands);
    EndsBefore(look, dialog::kShowHandsCaption, ColumnLeft(2 * column));
    order.Add(CheckBox(w, dialog::kShowHandsCaption, d.ShowHands));
    if (StartupDialog::kWindowedVisible) {
        ImGui::SameLine(2 * column);
        bool windowed = d.Windowed;
        if (ImGui::Checkbox(Tr(w, dialog::kWindowedCaption).c_str(), &windowed))
            d.CheckWindowed(windowed);
        EndsBefore(look, dialog::kWindowedCaption, WindowRight());
        order.Add(CheckBox(w, dialog::kWindowedCaption, d.Windowed));
    }
    // The table in words.
    bool showWhatHappens = d.ShowWhatHappens;
    if (ImGui::Checkbox(Tr(w, dialog::kShowWhatHappensCaption).c_str(), &showWhatHappens))
        d.CheckShowWhatHappens(showWhatHappens);
    EndsBefore(look, dialog::kShowWhatHappensCaption, ColumnLeft(2 * column));
    order.Add(CheckBox(w, dialog::kShowWhatHappensCaption, d.ShowWhatHappens));
    ImGui::SameLine(2 * column);
    bool speak = d.SpeakTable;
    if (ImGui::Checkbox(Tr(w, dialog::kSpeakTableCaption).c_str(), &speak))
        d.CheckSpeakTable(speak);
    EndsBefore(look, dialog::kSpeakTableCaption, WindowRight());
    order.Add(CheckBox(w, dialog::kSpeakTableCaption, d.SpeakTable));
}

// The results of every game at one level, the level chosen by its buttons above them, and
// "Reset", which asks before it clears anything.
void StatisticsPage(StartupDialog& d, const StartupDialogLook& look, TabOrder& order) {
    const float s = look.Scale;
    const Catalogue* w = look.Words;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(Tr(w, dialog::kLevelLabel).c_str());
    EndsBefore(look, dialog::kLevelLabel, ColumnLeft(kDescriptionColumn * s));
    for (int i = 0; i < StartupDialog::kLevelChoices; ++i) {
        ImGui::SameLine(i == 0 ? kDescriptionColumn * s : 0.0f, i == 0 ? -1.0f : 24.0f * s);
        const std::string id = Tr(w, dialog::kLevelCaptions[size_t(i)]) + "##results";
        if (ImGui::RadioButton(id.c_str(), d.StatisticsLevel == i)) d.ChooseStatisticsLevel(i);
        EndsBefore(look, dialog::kLevelCaptions[size_t(i)], WindowRight());
        order.Add(Choice(w, dialog::kLevelCaptions[size_t(i)], dialog::kSpokenStatisticsLevelGroup,
                         d.StatisticsLevel == i));
    }
    ImGui::Spacing();
    const AiLevel level = StartupDialog::kLevelChoiceLevels[size_t(d.StatisticsLevel)];
    bool any = false;
    for (int v = 0; v < kVariantCount; ++v)
        any |= d.Results.Of(GameVariant(v), level).Played > 0;
    // Streaks and totals two to a column, the best in brackets, so that every heading
    // fits the page.
    const auto& kHeadings = dialog::kResultHeadings;
    const ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH |
                                  ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_PadOuterX;
    const float tableWidth = ImGui::GetContentRegionAvail().x -
                             float(kHeadings.size()) * 2 * ImGui::GetStyle().CellPadding.x;
    if (ImGui::BeginTable("Results", int(kHeadings.size()), flags)) {
        static constexpr std::array<float, 9> kWeights = {2.4f, 1.0f, 0.8f, 0.8f, 1.0f,
                                                          1.7f, 1.4f, 1.1f, 0.9f};
        // A column is at least as wide as the longest word of its heading, which wraps onto
        // a second line rather than being cut; the others share what is left by their
        // weights.
        std::array<std::string, 9> headings;
        std::array<float, 9> needed{}, widths{};
        for (size_t c = 0; c < kHeadings.size(); ++c) {
            headings[c] = Tr(w, kHeadings[c]);
            needed[c] = WidestWord(headings[c]) + 1;
        }
        std::array<bool, 9> atNeed{};
        for (int round = 0; round < 9; ++round) {
            float left = tableWidth, weights = 0;
            for (size_t c = 0; c < kHeadings.size(); ++c) {
                if (atNeed[c])
                    left -= needed[c];
                else
                    weights += kWeights[c];
            }
            bool changed = false;
            for (size_t c = 0; c < kHeadings.size(); ++c) {
                widths[c] = atNeed[c] ? needed[c] : left * kWeights[c] / std::max(weights, 0.01f);
                if (!atNeed[c] && widths[c] < needed[c]) atNeed[c] = changed = true;
            }
            if (!changed) break;
        }
        for (size_t c = 0; c < kHeadings.size(); ++c)
            ImGui::TableSetupColumn(headings[c].c_str(), ImGuiTableColumnFlags_WidthFixed,
                                    std::floor(std::max(widths[c], 1.0f)));
        ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
        for (size_t c = 0; c < kHeadings.size(); ++c) {
            if (!ImGui::TableSetColumnIndex(int(c))) continue;
            WordsFit(look, headings[c], ImGui::GetContentRegionAvail().x);
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.89f, 0.73f, 0.32f, 1.0f));
            ImGui::TextWrapped("%s", headings[c].c_str());
            ImGui::PopStyleColor();
        }
        for (int v = 0; v < kVariantCount; ++v) {
            const GameRecord& r = d.Results.Of(GameVariant(v), level);
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(Str(VariantName(GameVariant(v))).c_str());
            auto cell = [](const std::string& text) {
                ImGui::TableNextColumn();
                ImGui::TextUnformatted(text.c_str());
            };
            if (r.Played == 0) {
                for (size_t c = 1; c < kHeadings.size(); ++c)
                    cell("-");
                continue;
            }
            char percent[16], average[16];
            std::snprintf(percent, sizeof percent, "%.0f", 100.0 * r.Won / r.Played);
            std::snprintf(average, sizeof average, "%.1f", AverageTotal(r));
            cell(std::to_string(r.Played));
            cell(std::to_string(r.Won));
            cell(std::to_string(r.Lost));
            cell(percent);
            cell(std::to_string(r.CurrentStreak) + " (" + std::to_string(r.BestStreak) + ")");
            cell(r.BestTotal < 0 ? "-" : std::to_string(r.BestTotal));
            cell(r.Finished > 0 ? average : "-");
            cell(std::to_string(r.Deals));
        }
        ImGui::EndTable();
    }
    ImGui::Spacing();
    if (!any) {
        ImGui::TextDisabled("%s", Tr(w, dialog::kNoMatchesYet).c_str());
        EndsBefore(look, dialog::kNoMatchesYet, WindowRight());
    }
    // Hints taken, where a game at this level had any.
    int64_t hints = 0;
    for (int v = 0; v < kVariantCount; ++v)
        hints += d.Results.Of(GameVariant(v), level).Hints;
    if (hints > 0) {
        const std::string count = std::to_string(hints);
        ImGui::TextDisabled(
            "%s", FillIn(Translated(w, dialog::kHintsTakenAtLevel), {{"count", count}}).c_str());
        EndsBefore(look, dialog::kHintsTakenAtLevel, WindowRight());
    }
    ImGui::Spacing();
    ImGui::Spacing();
    ImGuiStorage& memory = *ImGui::GetStateStorage();
    const ImGuiID askedKey = ImGui::GetID("reset asked");
    if (!d.ResetAsked) {
        const float resetWidth = ButtonWidth(s, {Translated(w, dialog::kResetCaption)});
        if (ImGui::Button(Tr(w, dialog::kResetCaption).c_str(), ImVec2(resetWidth, 0)))
            d.AskReset();
        // Back from the question, the focus is where it was before it.
        if (memory.GetBool(askedKey)) {
            ImGui::SetFocusID(ImGui::GetItemID(), ImGui::GetCurrentWindow());
            memory.SetBool(askedKey, false);
        }
        order.Add(Button(w, dialog::kResetCaption));
        return;
    }
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(Tr(w, dialog::kResetQuestion).c_str());
    EndsBefore(look, dialog::kResetQuestion, WindowRight());
    const float answerWidth = ButtonWidth(
        s, {Translated(w, dialog::kResetYesCaption), Translated(w, dialog::kResetNoCaption)});
    if (ImGui::Button(Tr(w, dialog::kResetYesCaption).c_str(), ImVec2(answerWidth, 0)))
        d.AnswerReset(true);
    order.Add(Button(w, dialog::kResetYesCaption));
    ImGui::SameLine();
    if (ImGui::Button(Tr(w, dialog::kResetNoCaption).c_str(), ImVec2(answerWidth, 0)))
        d.AnswerReset(false);
    // The question takes the focus, on the answer that keeps the results: a Space typed
    // after "Reset" clears nothing.
    if (!memory.GetBool(askedKey)) {
        ImGui::SetFocusID(ImGui::GetItemID(), ImGui::GetCurrentWindow());
        GImGui->NavDisableHighlight = false;
        memory.SetBool(askedKey, true);
    }
    order.Add(Button(w, dialog::kResetNoCaption));
}

// ---- the dialog spoken ---------------------------------------------------------------------

// Says the control under the keyboard frame when the frame has come onto it or its state has
// changed since the last frame (the dialog's title before the first one), and the Reset
// question when it is asked. What was said last is kept with the window.
void SayWhatChanged(const StartupDialog& d, const TabOrder& order, const StartupDialogLook& look) {
    const auto say = [&look](std::string_view text, platform::SpeechPriority priority) {
        if (look.Say) look.Say(text, priority);
    };
    ImGuiStorage& memory = *ImGui::GetStateStorage();
    const ImGuiID questionKey = ImGui::GetID("question said");
    const ImGuiID openedKey = ImGui::GetID("opening said");
    const ImGuiID focusKey = ImGui::GetID("focus said");
    const ImGuiID sentenceKey = ImGui::GetID("sentence said");
    // The question before the answer the frame moves onto with it.
    if (d.ResetAsked && !memory.GetBool(questionKey))
        say(Translated(look.Words, dialog::kResetQuestion), platform::SpeechPriority::Message);
    memory.SetBool(questionKey, d.ResetAsked);

    const TabOrder::Stop* focused = order.Focused();
    if (!focused) return;
    const bool moved = ImGuiID(memory.GetInt(focusKey)) != focused->Id;
    // A page of text stays as it is under the frame: its long text is put together only when
    // the frame comes onto it.
    if (!moved && focused->Said.Kind == ControlKind::TextPage) return;
    const std::string sentence = SpokenSentence(focused->Said);
    const ImGuiID heard = ImHashStr(sentence.data(), sentence.size());
    if (!moved && ImGuiID(memory.GetInt(sentenceKey)) == heard) return;
    memory.SetInt(focusKey, int(focused->Id));
    memory.SetInt(sentenceKey, int(heard));
    if (!memory.GetBool(openedKey)) {
        memory.SetBool(openedKey, true);
        say(FillIn(Translated(look.Words, dialog::kSpokenDialogOpened), {{"control", sentence}}),
            platform::SpeechPriority::Text);
        return;
    }
    say(sentence, platform::SpeechPriority::Text);
}

}  // namespace

std::optional<GameOptions> DrawStartupDialog(StartupDialog& d, const StartupDialogLook& look) {
    std::optional<GameOptions> chosen;
    const float s = look.Scale;
    const Catalogue* w = look.Words;
    // The 800 x 600 layout, grown by the scale and centred on the felt of a larger window.
    const ImGuiIO& io = ImGui::GetIO();
    const platform::DialogBox box = platform::PlaceDialog(
        int32_t(io.DisplaySize.x), int32_t(io.DisplaySize.y), kDialogWidth, kDialogHeight, s);
    ImGui::SetNextWindowPos(ImVec2(float(box.X), float(box.Y)));
    ImGui::SetNextWindowSize(ImVec2(float(box.Width), float(box.Height)));
    ImGui::Begin("StartupDialog", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    // What the keys did in the frames before, kept with the window.
    ImGuiStorage& memory = *ImGui::GetStateStorage();
    const ImGuiID readingKey = ImGui::GetID("reading");
    const bool wasReading = memory.GetBool(readingKey);
    std::array<ImGuiID, StartupDialog::kTabCount> tabKeys{};
    for (int tab = 0; tab < StartupDialog::kTabCount; ++tab)
        tabKeys[size_t(tab)] = ImGui::GetID(("tab " + std::to_string(tab)).c_str());
    // Left and Right along the tabs open the page of the tab they move to (the focus moves
    // with them). It opens in the next frame with the focus, so that a Down right after it
    // goes into the new page.
    int tabByKeys = -1;
    for (int tab = 0; tab < StartupDialog::kTabCount && !io.KeyCtrl; ++tab) {
        if (GImGui->NavId == 0 || GImGui->NavId != ImGuiID(memory.GetInt(tabKeys[size_t(tab)])))
            continue;
        if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_LeftArrow))) tabByKeys = tab - 1;
        if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_RightArrow))) tabByKeys = tab + 1;
    }
    // A Down asked for in the first frame of a page opened by keys waits a frame: not all
    // of the new page's controls are there yet (a page of text is a control only once it is
    // known to scroll), and a Down typed at once would pass them by to "Start".
    ImGuiContext& g = *GImGui;
    const ImGuiID pageByKeysKey = ImGui::GetID("page by keys");
    if (memory.GetBool(pageByKeysKey) && g.NavMoveSubmitted && g.NavMoveDir == ImGuiDir_Down &&
        !g.NavMoveForwardToNextFrame && !(g.NavMoveFlags & ImGuiNavMoveFlags_Forwarded))
        ImGui::NavMoveRequestForward(g.NavMoveDir, g.NavMoveClipDir, g.NavMoveFlags,
                                     g.NavMoveScrollFlags);
    memory.SetBool(pageByKeysKey, tabByKeys >= 0 && tabByKeys < StartupDialog::kTabCount);
    TabOrder order;
    bool reading = false;

    // The title.
    ImGui::PushFont(look.Fonts.Title);
    ImGui::TextColored(ImVec4(0.89f, 0.73f, 0.32f, 1.0f), "Tarrabel");
    ImGui::PopFont();
    ImGui::SameLine();
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + std::round(14 * s));
    ImGui::TextDisabled("%s", Tr(w, dialog::kDialogSubtitle).c_str());
    EndsBefore(look, dialog::kDialogSubtitle, WindowRight());
    // The tabs share the row; ImGui would squeeze them, cutting their captions, when their
    // captions need more.
    if (look.Misfit) {
        const ImGuiStyle& style = ImGui::GetStyle();
        float row = 0;
        for (std::string_view caption : dialog::kTabCaptions)
            row += ImGui::CalcTextSize(Tr(w, caption).c_str()).x + 2 * style.FramePadding.x +
                   style.ItemInnerSpacing.x;
        if (row > ImGui::GetWindowContentRegionMax().x - ImGui::GetWindowContentRegionMin().x)
            look.Misfit(dialog::kTabCaptions[0]);
    }

    // The tabs; the buttons keep the bottom row.
    const float buttonsHeight = ImGui::GetFrameHeightWithSpacing() + std::round(16 * s);
    if (ImGui::BeginTabBar("Tabs")) {
        for (int tab = 0; tab < StartupDialog::kTabCount; ++tab) {
            // The tab keeps its place in ImGui's memory whatever its language.
            const std::string caption =
                Tr(w, dialog::kTabCaptions[size_t(tab)]) + "###tab" + std::to_string(tab);
            const bool open = ImGui::BeginTabItem(
                caption.c_str(), nullptr, tab == tabByKeys ? ImGuiTabItemFlags_SetSelected : 0);
            SpokenControl said;
            said.Kind = ControlKind::Tab;
            said.Caption = Translated(w, dialog::kTabCaptions[size_t(tab)]);
            said.Words = w;
            said.Position = tab + 1;
            said.Count = StartupDialog::kTabCount;
            order.AddTab(said);
            memory.SetInt(tabKeys[size_t(tab)], int(ImGui::GetItemID()));
            if (!open) continue;
            if (d.CurrentTab != tab) d.ClickTab(tab);
            // The page's controls are the dialog's own to the arrow keys, which go from the
            // tabs down into the page and on to the buttons, as the eye does.
            ImGui::BeginChild("Page", ImVec2(0, -buttonsHeight), false,
                              ImGuiWindowFlags_NavFlattened);
            if (d.PanelVisible(0) && tab == 0) DeckPage(d, look, order);
            if (d.PanelVisible(1) && tab == 1)
                reading = TextPage(look, dialog::kTabCaptions[1], dialog::kKeysSections.data(),
                                   dialog::kKeysSections.size(), order);
            if (d.PanelVisible(2) && tab == 2)
                reading = TextPage(look, dialog::kTabCaptions[2], dialog::kRulesSections.data(),
                                   dialog::kRulesSections.size(), order);
            if (d.PanelVisible(3) && tab == 3)
                reading = TextPage(look, dialog::kTabCaptions[3], dialog::kCreditsSections.data(),
                                   dialog::kCreditsSections.size(), order);
            if (d.PanelVisible(4) && tab == 4) OptionsPage(d, look, order);
            if (d.PanelVisible(StartupDialog::kStatisticsTab) &&
                tab == StartupDialog::kStatisticsTab)
                StatisticsPage(d, look, order);
            ImGui::EndChild();
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }

    // The bottom row: the version (or the match left unfinished), then "Resume" when there
    // is one, "Start" and "Exit". The default button is "Resume" when offered, so that Enter
    // never throws a kept match away; "Start" otherwise.
    ImGui::Separator();
    ImGui::Spacing();
    ImGui::AlignTextToFramePadding();
    const float buttonWidth =
        ButtonWidth(s, {Translated(w, dialog::kResumeCaption), Translated(w, dialog::kStartCaption),
                        Translated(w, dialog::kExitCaption)});
    const int buttons = d.ResumeOffered ? 3 : 2;
    if (d.ResumeOffered) {
        // What "Resume" goes back to, in the version's place: the long form where it fits.
        const float room = ImGui::GetWindowContentRegionMax().x - ImGui::GetCursorPosX() -
                           float(buttons) * (buttonWidth + ImGui::GetStyle().ItemSpacing.x);
        const std::string& label = ImGui::CalcTextSize(d.ResumeLabel.c_str()).x <= room
                                       ? d.ResumeLabel
                                       : d.ResumeShortLabel;
        ImGui::TextColored(ImVec4(0.89f, 0.73f, 0.32f, 1.0f), "%s", label.c_str());
        EndsBefore(look, label,
                   ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x -
                       float(buttons) * (buttonWidth + ImGui::GetStyle().ItemSpacing.x));
    } else {
        ImGui::TextDisabled("%s", d.VersionLabel(w).c_str());
    }
    ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - float(buttons) * buttonWidth -
                    float(buttons - 1) * ImGui::GetStyle().ItemSpacing.x);
    if (d.ResumeOffered) {
        if (ImGui::Button(Tr(w, dialog::kResumeCaption).c_str(), ImVec2(buttonWidth, 0)))
            d.OnResume();
        order.Add(Button(w, dialog::kResumeCaption, d.ResumeLabel));
        ImGui::SameLine();
    }
    if (ImGui::Button(Tr(w, dialog::kStartCaption).c_str(), ImVec2(buttonWidth, 0)))
        chosen = d.OnStart();
    order.Add(Button(w, dialog::kStartCaption));
    ImGui::SameLine();
    if (ImGui::Button(Tr(w, dialog::kExitCaption).c_str(), ImVec2(buttonWidth, 0))) d.OnExit();
    order.Add(Button(w, dialog::kExitCaption));

    // Enter presses the default button wherever the focus is ("Resume" when offered, else
    // "Start"), unless a control
    // is held down at that moment; Escape is "Exit", except that from inside a page of text
    // it only steps back out (ImGui has done that already this frame).
    // While the language list is open, Enter and Escape are its own.
    const bool listOpen = ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId);
    if (!d.Started && !d.Ended && !ImGui::IsAnyItemActive() && !listOpen) {
        if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter)) ||
            ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter))) {
            if (d.ResumeOffered)
                d.OnResume();
            else
                chosen = d.OnStart();
        } else if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape)) && !wasReading)
            d.OnExit();
    }
    order.MoveFocusOnTab();
    SayWhatChanged(d, order, look);
    memory.SetBool(readingKey, reading);
    ImGui::End();
    return chosen;
}

}  // namespace tarrabel
