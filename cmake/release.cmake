# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# The release. Its version is the project's, given once in project() at the
# top; its date is that of the newest entry in debian/changelog, from which
# dpkg takes the package's version and SOURCE_DATE_EPOCH. The manual pages and
# the metainfo are written from these two values, and a changelog whose newest
# entry names another version stops the configure, so that the package, the
# pages and the metainfo can never tell of different releases.
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})

file(STRINGS ${changelog} heading LIMIT_COUNT 1)
if(NOT heading MATCHES "^${PROJECT_NAME} \\(([^) ]+)\\) ")
    message(FATAL_ERROR "debian/changelog: the first line names no version of ${PROJECT_NAME}: \"${heading}\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "debian/changelog's newest entry is version ${CMAKE_MATCH_1}, but project() says "
        "${PROJECT_VERSION}: the two must agree (`dch -v ${PROJECT_VERSION}` adds the entry)")
endif()

# The entry's trailer: " -- Name <address>  Sun, 13 Dec 2026 12:00:00 +0000".
file(STRINGS ${changelog} trailers REGEX "^ -- ")
list(GET trailers 0 trailer)
if(NOT trailer MATCHES ">  ([A-Z][a-z][a-z], .+)$")
    message(FATAL_ERROR "debian/changelog: the newest entry's trailer carries no date: \"${trailer}\"")
endif()
execute_process(COMMAND date --utc --date=${CMAKE_MATCH_1} +%s
    OUTPUT_VARIABLE KARVELL_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date --utc --date=@${KARVELL_RELEASE_EPOCH} +%F
    OUTPUT_VARIABLE KARVELL_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
