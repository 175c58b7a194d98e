# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# The libraries depend one way only: app on window, window on desktop and art,
# desktop on game. A source of a library that includes a header of one it may
# not use fails to compile, for want of that header; one that includes a
# header it may use compiles. Each case is a one-line source built on its own.
set(reaches
    "game may not include window/form.h"
    "game may not include desktop/system_bell.h"
    "desktop may not include window/form.h"
    "window may not include app/run_game.h"
    "app may include window/form.h"
    "window may include desktop/outer_size_keeper.h"
    "window may include game/spin.h")
foreach(reach IN LISTS reaches)
    string(REPLACE " " ";" words "${reach}")
    list(GET words 0 library)
    list(GET words -1 header)
    string(MAKE_C_IDENTIFIER "${reach}" name)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/library_direction/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(${name} PRIVATE karvell_${library})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${name})
    # Two builds in one tree at once would race on its records.
    set_tests_properties(${name} PROPERTIES LABELS "files;direction" RESOURCE_LOCK build_tree)
    # One that may include the header passes by its build's status alone: a
    # verbose build's command lines carry "error" in flags such as
    # -Werror=format-security.
    if(reach MATCHES " may not ")
        set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${header}: No such file or directory")
    endif()
endforeach()
