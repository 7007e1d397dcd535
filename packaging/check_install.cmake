# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into an empty DESTDIR under the prefix /usr and checks the tree a packager gets:
# every file in its place and nothing else, the data files identical to the build's, each icon of the size
# its folder says, and the launcher, the metainfo and the man page accepted by their validators.
# BIN_DIR and DATA_DIR are the executable's and the data's folders under the prefix, as configured (bin and
# share/quilvane-peldo unless a packager moves them).
# Run by CTest as: cmake -D BUILD_DIR=.. -D DESTDIR=.. -D APP_ID=.. -D BIN_DIR=.. -D DATA_DIR=.. -D DATA_FILES=..
#                        -D DESKTOP_FILE_VALIDATE=.. -D APPSTREAMCLI=.. -D GROFF=.. -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

set(problems "")
macro(problem text)
    string(APPEND problems "\n  ${text}")
endmacro()

# Runs a validator on an installed file. Any remark, even a hint or an info that leaves the exit status
# at 0, is a problem: the validators print nothing but their success line for a clean file.
function(validate what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(REGEX REPLACE "[^\n]*Validation was successful\\.\n?" "" remarks "${out}")
    string(STRIP "${remarks}" remarks)
    if(rc OR NOT remarks STREQUAL "")
        set(problems "${problems}\n  ${what} (exit ${rc}):\n${out}" PARENT_SCOPE)
    endif()
endfunction()

file(REMOVE_RECURSE ${DESTDIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc)
    message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()
set(usr ${DESTDIR}/usr)

# The whole tree, file by file.
set(doc share/doc/quilvane-peldo)
set(expected
    ${BIN_DIR}/quilvane-peldo
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man6/quilvane-peldo.6
    ${doc}/COPYRIGHT.txt ${doc}/LICENSE ${doc}/MPL-2.0.txt ${doc}/README.md
    ${doc}/DICTIONARY-SOURCES.txt ${doc}/PICTURES-SOURCES.txt ${doc}/SOUNDS-SOURCES.txt)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
set(data_names "")
foreach(data ${DATA_FILES})
    cmake_path(GET data FILENAME name)
    list(APPEND data_names ${name})
    list(APPEND expected ${DATA_DIR}/${name})
    file(SHA256 ${data} want)
    if(EXISTS ${usr}/${DATA_DIR}/${name})
        file(SHA256 ${usr}/${DATA_DIR}/${name} got)
        if(NOT got STREQUAL want)
            problem("${DATA_DIR}/${name} differs from ${data}")
        endif()
    endif()
endforeach()
foreach(letter A B C D E F G jour accents)
    if(NOT ${letter}.frd IN_LIST data_names)
        problem("${letter}.frd is not among the data files that get installed")
    endif()
endforeach()

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${usr} ${DESTDIR}/*)
set(missing ${expected})
list(REMOVE_ITEM missing ${found})
set(extra ${found})
list(REMOVE_ITEM extra ${expected})
foreach(path ${missing})
    problem("missing: /usr/${path}")
endforeach()
foreach(path ${extra})
    problem("not expected: ${path}")
endforeach()

# A PNG's width and height are the two big-endian words after its signature and the IHDR chunk header.
foreach(size 16 22 24 32 48 64 128 256)
    set(png ${usr}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(EXISTS ${png})
        file(READ ${png} header LIMIT 24 HEX)
        string(SUBSTRING "${header}" 32 8 width)
        string(SUBSTRING "${header}" 40 8 height)
        math(EXPR width "0x${width}")
        math(EXPR height "0x${height}")
        if(NOT width EQUAL size OR NOT height EQUAL size)
            problem("the ${size}x${size} icon is ${width}x${height}")
        endif()
    endif()
endforeach()

file(READ ${usr}/share/man/man6/quilvane-peldo.6 man)
if(man MATCHES "@[A-Z_]+@")
    problem("the man page keeps a placeholder: ${CMAKE_MATCH_0}")
endif()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI)
    if(NOT ${tool})
        problem("${tool} not found: install the packages of tools/debian-packages.txt")
    endif()
endforeach()
if(DESKTOP_FILE_VALIDATE)
    validate(desktop-file-validate ${DESKTOP_FILE_VALIDATE} ${usr}/share/applications/${APP_ID}.desktop)
endif()
if(APPSTREAMCLI)
    # The tree, not only the file: the metainfo's launchable must be an installed launcher.
    validate("appstreamcli validate-tree" ${APPSTREAMCLI} validate-tree --no-net --pedantic --no-color ${usr})
endif()
if(GROFF)
    validate(groff ${GROFF} -man -ww -z -Tutf8 ${usr}/share/man/man6/quilvane-peldo.6)
endif()

# The installed game finds its data from where it lies, without a display.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        ${usr}/${BIN_DIR}/quilvane-peldo --help
                RESULT_VARIABLE rc OUTPUT_VARIABLE help ERROR_VARIABLE help)
if(rc OR NOT help MATCHES "\\(jeu installé\\)" OR NOT help MATCHES "${usr}/${DATA_DIR}/\n")
    problem("the installed game does not find its data in ${usr}/${DATA_DIR}/ (exit ${rc}):\n${help}")
endif()

if(problems)
    message(FATAL_ERROR "The installed tree under ${DESTDIR} is wrong:${problems}")
endif()
list(LENGTH found count)
message(STATUS "install_tree: ${count} files in place under ${DESTDIR}/usr; launcher, metainfo and man page valid")
