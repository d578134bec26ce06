// The options of the last start as the game reads and writes them: settings.ini in the
// config folder, turned into the game's options and back, and the line the dialog shows for
// a match left unfinished.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/options.h"
#include "narration/catalogue.h"
#include "persist/kept_match.h"
#include "persist/settings_file.h"

namespace tarrabel {

// The settings in the folder; the defaults when there are none. Each line passed by is told
// through report (may be empty: quietly) with the file and its number, in the catalogue's
// language (English without one), as are the reasons WriteSettings gives.
Settings ReadSettings(const std::filesystem::path& folder, const Catalogue* words,
                      const std::function<void(const std::string&)>& report);
bool WriteSettings(const std::filesystem::path& folder, const Settings& s, std::string* error,
                   const Catalogue* words = nullptr);

// The settings as the options of a game, and a game's options kept in the settings. Speak
// is kept only when the player clicks "Speak the table" (SpeakSettingOf).
GameOptions OptionsOf(const Settings& s);
void RememberOptions(Settings* s, const GameOptions& o);

// "Unfinished: Pis Yedili against Expert players, 3 deals, you 41"; the short form
// "Unfinished: Pis Yedili, 3 deals". In the catalogue's language; the game keeps its name.
std::string ResumeLabel(const KeptMatch& k, const Catalogue* words = nullptr);
std::string ResumeShortLabel(const KeptMatch& k, const Catalogue* words = nullptr);

}  // namespace tarrabel
