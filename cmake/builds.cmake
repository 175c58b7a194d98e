# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# The programs built from this code are listed once, in builds.json, a line
# for each; its window's layout is window/layouts/<program>.cpp, which
# defines <program>Layout(). Everything else that names the programs reads
# the list: the programs themselves, the layout JSON, the desktop entries, the
# metainfo, the manual pages, the tests and the screenshots. A build's line
# gives:
#   program      the executable's name, which is also a C++ identifier
#   appId        its desktop entry's id, by which Wayland compositors find it
#   entry        the desktop entry's name, comment and icon
#   manual       its manual page's one-line summary and its paragraph on
#                what this build is
#   opens        what its window should show on opening, in pixels at 96 dots
#                per inch: the outer box, frame included, START's box in the
#                client area, whether the window keeps a fixed size, and
#                whether the coins show before the first spin; the tests
#                check the window against these, so they are written out
#                rather than worked out from the layout
#   screenshot   how the README's picture of it is taken: "after a win", or
#                "maximised" before any spin
# The first build is the game's own: the metainfo and the icon carry its id.
set(KARVELL_BUILDS_FILE ${PROJECT_SOURCE_DIR}/builds.json)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KARVELL_BUILDS_FILE})
file(READ ${KARVELL_BUILDS_FILE} builds_text)
string(JSON build_count LENGTH "${builds_text}" builds)
if(build_count EQUAL 0)
    message(FATAL_ERROR "builds.json lists no build")
endif()

set(KARVELL_PROGRAMS "")
math(EXPR last "${build_count} - 1")
foreach(index RANGE ${last})
    string(JSON build GET "${builds_text}" builds ${index})
    string(JSON program GET "${build}" program)
    string(MAKE_C_IDENTIFIER "${program}" identifier)
    if(NOT program STREQUAL identifier OR program MATCHES "[A-Z]" OR program IN_LIST KARVELL_PROGRAMS)
        message(FATAL_ERROR "builds.json: \"${program}\" is no new name of lower-case letters, digits and _")
    endif()
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/window/layouts/${program}.cpp)
        message(FATAL_ERROR "builds.json: ${program} has no layout, window/layouts/${program}.cpp")
    endif()
    list(APPEND KARVELL_PROGRAMS ${program})
    # KARVELL_<program>_<field>: the fields the build files read.
    foreach(field appId entry.name entry.comment entry.icon manual.summary manual.about
            opens.fixedSize opens.coinsShown screenshot)
        string(REPLACE "." ";" path ${field})
        string(JSON value GET "${build}" ${path})
        string(REPLACE "." "_" variable ${field})
        set(KARVELL_${program}_${variable} "${value}")
    endforeach()
    foreach(box outer startButton)
        set(numbers "")
        foreach(position RANGE 3)
            string(JSON number GET "${build}" opens ${box} ${position})
            list(APPEND numbers ${number})
        endforeach()
        set(KARVELL_${program}_opens_${box} ${numbers})
    endforeach()
endforeach()

set(KARVELL_BUILD_COUNT ${build_count})
list(GET KARVELL_PROGRAMS 0 first_program)
set(KARVELL_APP_ID ${KARVELL_${first_program}_appId})
