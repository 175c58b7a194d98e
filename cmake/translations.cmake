# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# The languages the game is translated into, one a line in translations/LINGUAS,
# and the tools of each kind of translation: Qt Linguist's for the program's
# own texts (translations/program/), gettext's for the desktop entries and the
# metainfo (translations/desktop/), po4a's for the manual pages
# (translations/manual/). Each folder holds its kind's template, made from the
# sources by the target karvell-translation-templates, and a file a language.
set(KARVELL_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${KARVELL_TRANSLATIONS_DIR}/LINGUAS)
file(STRINGS ${KARVELL_TRANSLATIONS_DIR}/LINGUAS KARVELL_LANGUAGES REGEX "^[a-z]")
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
find_program(KARVELL_MSGFMT msgfmt REQUIRED)
find_program(KARVELL_XGETTEXT xgettext REQUIRED)
find_program(KARVELL_PO4A po4a REQUIRED)

# A folder in the build of a gettext kind's translations as msgfmt reads many
# languages at once: the list of languages beside a file a language, linked
# to the kind's folder in the sources.
function(karvell_gettext_folder kind folder_variable)
    set(folder ${CMAKE_BINARY_DIR}/translations/${kind})
    file(MAKE_DIRECTORY ${folder})
    configure_file(${KARVELL_TRANSLATIONS_DIR}/LINGUAS ${folder}/LINGUAS COPYONLY)
    foreach(language IN LISTS KARVELL_LANGUAGES)
        file(CREATE_LINK ${KARVELL_TRANSLATIONS_DIR}/${kind}/${language}.po ${folder}/${language}.po SYMBOLIC)
    endforeach()
    set(${folder_variable} ${folder} PARENT_SCOPE)
endfunction()
