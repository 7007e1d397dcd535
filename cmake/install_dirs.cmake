# SPDX-License-Identifier: GPL-3.0-or-later
# Where an installed game's files go, shared by the install rules (packaging/) and the code that finds
# them (src/). The reverse-DNS id names the launcher, the icon and the metainfo, and the window carries
# it as its desktop file name, so the desktop matches the window to its launcher.
#
# The executable goes to CMAKE_INSTALL_BINDIR, "bin" by default: where Fedora, Arch, Flatpak (/app/bin)
# and a hand install under /usr/local expect it. The data files go to PELDO_DATA_DIR, share/quilvane-peldo by
# default. Debian's policy wants games in /usr/games and their static data in /usr/share/games: its package
# passes -DCMAKE_INSTALL_BINDIR=games -DPELDO_DATA_DIR=share/games/quilvane-peldo (debian/rules). The game
# finds its data from its executable's own folder through PELDO_DATA_FROM_BINDIR, the path between the two
# folders, so any choice works under any prefix.
include(GNUInstallDirs)

set(PELDO_APP_ID io.github.quilvane.peldo)
set(PELDO_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quilvane-peldo
    CACHE STRING "Folder of the dictionary and the board picture, relative to the install prefix")
# GNUInstallDirs would name the documentation folder after the CMake project (quilvane_peldo).
if("$CACHE{CMAKE_INSTALL_DOCDIR}" STREQUAL "")
    set(PELDO_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quilvane-peldo)
else()
    set(PELDO_DOC_DIR ${CMAKE_INSTALL_DOCDIR})
endif()
foreach(dir DATA DOC)
    cmake_path(ABSOLUTE_PATH PELDO_${dir}_DIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
               OUTPUT_VARIABLE PELDO_FULL_${dir}_DIR)
endforeach()
# "../share/quilvane-peldo" unless a packager moves either folder.
file(RELATIVE_PATH PELDO_DATA_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR} ${PELDO_FULL_DATA_DIR})
