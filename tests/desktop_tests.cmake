# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# The programs as a desktop meets them: installed, checked for the hardening
# of Debian's packages, and read by a screen reader.

karvell_script_test(installed_tree_test ${CMAKE_CURRENT_SOURCE_DIR}/installed_tree_test.py ${CMAKE_COMMAND}
        ${PROJECT_BINARY_DIR} ${PROJECT_VERSION})
karvell_label(installed_tree_test files)

if(KARVELL_HARDENED)
    # Every check that the release's hardening-check has, but those that the
    # start files of this build's compiler keep any program from meeting.
    list(TRANSFORM KARVELL_PROGRAMS REPLACE "(.+)" "$<TARGET_FILE:\\1>" OUTPUT_VARIABLE programs)
    add_test(NAME hardening_test COMMAND ${CMAKE_COMMAND} -E env CXX=${CMAKE_CXX_COMPILER}
        ${PROJECT_SOURCE_DIR}/scripts/check-hardening ${programs})
    karvell_label(hardening_test files)
endif()

foreach(program IN LISTS KARVELL_PROGRAMS)
    karvell_script_test(${program}_screen_reader_test ${CMAKE_CURRENT_SOURCE_DIR}/screen_reader_test.py
        ${${program}_under_test} ${KARVELL_LAYOUTS_JSON})
    set_tests_properties(${program}_screen_reader_test PROPERTIES LABELS "x11;a11y" TIMEOUT 300)
    # A blind player's game with Debian's screen reader, Orca, which runs only
    # once per user at a time.
    karvell_script_test(${program}_orca_test ${CMAKE_CURRENT_SOURCE_DIR}/orca_test.py ${${program}_under_test}
            --probe $<TARGET_FILE:xprobe> --layouts ${KARVELL_LAYOUTS_JSON})
    set_tests_properties(${program}_orca_test PROPERTIES LABELS "x11;a11y" TIMEOUT 300 RESOURCE_LOCK orca)
endforeach()
# The same player in German: Orca, its voice and the game all follow the
# session's locale, and the spins are heard in the game's German words.
list(GET KARVELL_PROGRAMS 0 program)
karvell_script_test(${program}_orca_german_test ${CMAKE_CURRENT_SOURCE_DIR}/orca_test.py ${${program}_under_test}
        --probe $<TARGET_FILE:xprobe> --layouts ${KARVELL_LAYOUTS_JSON}
        --language de_DE --catalogue ${KARVELL_TRANSLATIONS_DIR}/program/karvell_de.ts)
set_tests_properties(${program}_orca_german_test PROPERTIES LABELS "x11;a11y" TIMEOUT 300 RESOURCE_LOCK orca)

# The Debian package, built twice, in a copy of the source tree and from the
# source package in a clean root, and checked with lintian. It builds from the
# sources, not from this build, so a sanitizer build would only repeat it; a
# tree without debian/ (a release tarball) has no package to build.
if(NOT KARVELL_SANITIZERS AND EXISTS ${PROJECT_SOURCE_DIR}/debian/control)
    karvell_script_test(package_test ${CMAKE_CURRENT_SOURCE_DIR}/package_test.py ${PROJECT_SOURCE_DIR}
            ${PROJECT_VERSION})
    # Two builds, and on a suite's first run mmdebstrap's making of its root,
    # which a machine busy with other builds may stretch well past half an hour.
    set_tests_properties(package_test PROPERTIES LABELS package TIMEOUT 3600 PROCESSORS 2)
endif()
