# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# Sources include headers by their folder, "game/spin.h". Were the source tree
# on every library's include path, any library could include any other's
# headers. Each library instead gets an include folder of its own in the build
# tree that holds only a link to its own source folder; a library sees the
# folders of those it links, and no others, so an include the wrong way round
# fails to compile.
function(karvell_library_root target folder)
    set(root ${PROJECT_BINARY_DIR}/library-roots/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
