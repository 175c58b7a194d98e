# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# The release. Its version is the upstream one, given once in project() at the
# top. Its date, which the manual pages and the metainfo carry, is
# SOURCE_DATE_EPOCH where the builder sets it (dpkg takes it from
# debian/changelog), else the last commit's, else today's: two builds of the
# same tree then write the same pages.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(KARVELL_RELEASE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE KARVELL_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE no_git)
    if(no_git OR NOT KARVELL_RELEASE_EPOCH)
        string(TIMESTAMP KARVELL_RELEASE_EPOCH "%s" UTC)
    endif()
endif()
if(NOT KARVELL_RELEASE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a count of seconds: \"${KARVELL_RELEASE_EPOCH}\"")
endif()
execute_process(COMMAND date --utc --date=@${KARVELL_RELEASE_EPOCH} +%F
    OUTPUT_VARIABLE KARVELL_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# Where the tree carries Debian's packaging, its newest entry must be of this
# upstream version, whatever Debian revision or rebuild it adds (1.0.0-1,
# 1.0.0+b1, 1:1.0.0-2), so that the package, the pages and the metainfo tell
# of one release. A tree without debian/, as other distributions build it,
# has nothing to agree with.
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
if(EXISTS ${changelog})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    file(STRINGS ${changelog} heading LIMIT_COUNT 1)
    if(NOT heading MATCHES "^${PROJECT_NAME} \\(([0-9]+:)?([^-+~ )]+)[^) ]*\\) ")
        message(FATAL_ERROR "debian/changelog: the first line names no version of ${PROJECT_NAME}: \"${heading}\"")
    endif()
    if(NOT CMAKE_MATCH_2 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "debian/changelog's newest entry is of upstream version ${CMAKE_MATCH_2}, but project() "
            "says ${PROJECT_VERSION}: the two must agree (`dch -v ${PROJECT_VERSION}-1` adds the entry)")
    endif()
endif()
