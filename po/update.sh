#!/usr/bin/env bash
# The catalogues of the game's words.
#
#   po/update.sh           extracts the template (po/tarrabel.pot) from the sources again and
#                          merges it into every po/LANG.po of po/LINGUAS (new texts come in
#                          untranslated, changed ones fuzzy, for the translator);
#   po/update.sh --check   changes nothing: fails when the template is not what the sources
#                          give, or when a catalogue is not complete (an entry untranslated,
#                          fuzzy, missing, or one msgfmt --check refuses).
#
# The texts a player reads or hears live in files of texts alone, every string literal of
# which is a text to translate (TEXT_FILES); elsewhere a text is marked where it is written.
set -euo pipefail
cd "$(dirname "$0")/.."

TEXT_FILES=(src/narration/narration_texts.h src/app/dialog_texts.h src/rules/rules_text.h
    src/app/help_texts.h src/app/message_texts.h src/persist/persist_texts.h
    src/resources/resource_texts.h src/presentation/picture_texts.h
    src/presentation/table_texts.h)
# The desktop menu entry's words (the game's name stays as it is); the build merges their
# translations into the installed tarrabel.desktop.
DESKTOP_FILE=data/tarrabel.desktop.in

extract() {
    xgettext --extract-all --language=C++ --from-code=UTF-8 --add-location=file \
        --package-name=tarrabel --msgid-bugs-address= \
        -o "$1" "${TEXT_FILES[@]}" 2>/dev/null
    xgettext --join-existing --language=Desktop --keyword= --keyword=GenericName \
        --keyword=Comment --keyword=Keywords --from-code=UTF-8 --add-location=file \
        --package-name=tarrabel --msgid-bugs-address= \
        -o "$1" "$DESKTOP_FILE" 2>/dev/null
}

# The entries alone, without the header's dates.
entries() {
    msgcat --no-location --sort-output "$1" | sed '/^"POT-Creation-Date/d'
}

if [ "${1:-}" = --check ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    failed=0
    extract "$work/now.pot"
    if ! diff -u <(entries po/tarrabel.pot) <(entries "$work/now.pot") >"$work/diff"; then
        echo "po/tarrabel.pot is not what the sources give: run po/update.sh"
        head -n 40 "$work/diff"
        failed=1
    fi
    while read -r lang; do
        case $lang in '' | '#'*) continue ;; esac
        if [ ! -f "po/$lang.po" ]; then
            echo "po/$lang.po is missing"
            failed=1
            continue
        fi
        if ! stats=$(msgfmt --check --statistics -o /dev/null "po/$lang.po" 2>&1); then
            echo "po/$lang.po: msgfmt --check refuses it: $stats"
            failed=1
        elif [[ $stats == *fuzzy* || $stats == *untranslated* ]]; then
            echo "po/$lang.po is not complete: $stats"
            failed=1
        elif ! msgcmp --use-untranslated "po/$lang.po" po/tarrabel.pot 2>"$work/cmp"; then
            echo "po/$lang.po lacks texts of the template: $(head -n 5 "$work/cmp")"
            failed=1
        else
            echo "po/$lang.po: $stats"
        fi
    done <po/LINGUAS
    exit $failed
fi

extract po/tarrabel.pot
while read -r lang; do
    case $lang in '' | '#'*) continue ;; esac
    [ -f "po/$lang.po" ] && msgmerge --quiet --update --backup=none --no-location \
        "po/$lang.po" po/tarrabel.pot
done <po/LINGUAS
echo "po/tarrabel.pot: $(grep -c '^msgid' po/tarrabel.pot) texts"
