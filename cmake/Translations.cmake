# The catalogues of the game's words: every po/LANG.po of po/LINGUAS compiled by msgfmt
# (which checks it as it goes) into locale/LANG/LC_MESSAGES/tarrabel.mo in the build folder.
# po/update.sh extracts the template from the sources and merges it into the catalogues.
find_program(TARRABEL_MSGFMT msgfmt REQUIRED)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS TARRABEL_LINGUAS REGEX "^[a-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
set(TARRABEL_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
set(TARRABEL_CATALOGUES)
foreach(lang ${TARRABEL_LINGUAS})
    set(mo ${TARRABEL_LOCALE_DIR}/${lang}/LC_MESSAGES/tarrabel.mo)
    add_custom_command(OUTPUT ${mo}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TARRABEL_LOCALE_DIR}/${lang}/LC_MESSAGES
        COMMAND ${TARRABEL_MSGFMT} --check -o ${mo} ${CMAKE_SOURCE_DIR}/po/${lang}.po
        DEPENDS ${CMAKE_SOURCE_DIR}/po/${lang}.po
        VERBATIM)
    list(APPEND TARRABEL_CATALOGUES ${mo})
endforeach()
add_custom_target(translations ALL DEPENDS ${TARRABEL_CATALOGUES})

# The desktop menu entry: data/tarrabel.desktop.in with the catalogues' GenericName,
# Comment and Keywords merged in by msgfmt (po/update.sh extracts the three from it). The
# name is the game's in every language, so Name is left as it is.
set(TARRABEL_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/tarrabel.desktop)
set(TARRABEL_PO_FILES)
foreach(lang ${TARRABEL_LINGUAS})
    list(APPEND TARRABEL_PO_FILES ${CMAKE_SOURCE_DIR}/po/${lang}.po)
endforeach()
add_custom_command(OUTPUT ${TARRABEL_DESKTOP_ENTRY}
    COMMAND ${TARRABEL_MSGFMT} --desktop --template=${CMAKE_SOURCE_DIR}/data/tarrabel.desktop.in
            -d ${CMAKE_SOURCE_DIR}/po --keyword= --keyword=GenericName --keyword=Comment
            --keyword=Keywords -o ${TARRABEL_DESKTOP_ENTRY}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/tarrabel.desktop.in ${CMAKE_SOURCE_DIR}/po/LINGUAS
            ${TARRABEL_PO_FILES}
    VERBATIM)
add_custom_target(desktop_entry ALL DEPENDS ${TARRABEL_DESKTOP_ENTRY})
