# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# The hardening flags of Debian's own packages, as dpkg-buildflags gives them
# for this machine's architecture and release: the package's build
# (debian/rules) hands the same to CMake through the environment, and the
# presets take them from here, so that one source of flags serves both. Each
# architecture has its own: x86's control-flow protection, for one, is
# unknown to the compilers of arm64 or s390x.
#
# Only the hardening: dpkg's default optimisation and debugging flags would
# fight the build type's, and its reproducibility flags are the package's
# business.
option(KARVELL_DPKG_BUILDFLAGS "Build with the hardening flags that dpkg-buildflags gives for this architecture" OFF)
if(NOT KARVELL_DPKG_BUILDFLAGS)
    return()
endif()

find_program(KARVELL_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
if(NOT KARVELL_DPKG_BUILDFLAGS_PROGRAM)
    message(FATAL_ERROR "The hardened presets take their flags from dpkg-buildflags, which is not installed: "
        "install the package dpkg-dev (make deps installs it).")
endif()

function(karvell_dpkg_buildflags kind out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
            "DEB_${kind}_MAINT_STRIP=-O2 -g" ${KARVELL_DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

karvell_dpkg_buildflags(CPPFLAGS preprocessor_flags)
karvell_dpkg_buildflags(CFLAGS c_flags)
karvell_dpkg_buildflags(CXXFLAGS cxx_flags)
karvell_dpkg_buildflags(LDFLAGS linker_flags)
add_compile_options(${preprocessor_flags} "$<$<COMPILE_LANGUAGE:C>:${c_flags}>"
    "$<$<COMPILE_LANGUAGE:CXX>:${cxx_flags}>")
add_link_options(${linker_flags})
list(JOIN preprocessor_flags " " shown_cpp)
list(JOIN cxx_flags " " shown_cxx)
list(JOIN linker_flags " " shown_ld)
message(STATUS "Hardening flags from dpkg-buildflags: ${shown_cpp} ${shown_cxx}; linking: ${shown_ld}")
