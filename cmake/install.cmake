# SPDX-License-Identifier: GPL-3.0-or-later
# ---- installing: cmake --install into a prefix, and cpack -G DEB ---------------
# An installed program reads the delivered files from share/tavlo and keeps
# the user's own copies in $XDG_DATA_HOME/tavlo; a build folder or a portable
# copy keeps running from its own folder.
include(GNUInstallDirs)

set(TAVLO_APP_ID org.tavlo.Tavlo)
set(TAVLO_SHARED_DIR ${CMAKE_INSTALL_DATADIR}/tavlo)

# The programs find share/tavlo from their own folder, so an installed tree
# still works when it is moved or unpacked elsewhere.
file(RELATIVE_PATH TAVLO_SHARED_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/tavlo)
target_compile_definitions(tavlo_files PRIVATE
    TAVLO_SHARED_FROM_PROGRAM="${TAVLO_SHARED_FROM_PROGRAM}")

# The files a distribution expects, written into the build tree at configure
# time with the version and release date of CMakeLists.txt: the man pages and
# the Debian changelog compressed (gzip -n keeps the archive free of a time
# stamp, so two builds give the same bytes), the metainfo with its release.
set(TAVLO_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(TAVLO_MAINTAINER "The Tavlo developers <tavlo@example.org>")
function(tavlo_release_date format variable)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C TZ=UTC
                            date -u -d "${TAVLO_RELEASE_DATE}" "${format}"
        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} "${date}" PARENT_SCOPE)
endfunction()
tavlo_release_date("+%a, %d %b %Y %H:%M:%S +0000" TAVLO_RELEASE_DATE_RFC2822)
tavlo_release_date("+%B %Y" TAVLO_RELEASE_MONTH)
function(tavlo_configure_gzipped source name)
    configure_file(${source} ${TAVLO_PACKAGING_DIR}/${name} @ONLY)
    execute_process(COMMAND gzip -9nf ${TAVLO_PACKAGING_DIR}/${name} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
tavlo_configure_gzipped(packaging/tavlo-name.1 tavlo-name.1)
tavlo_configure_gzipped(packaging/tavlo.1 tavlo.1)
tavlo_configure_gzipped(packaging/changelog changelog)
configure_file(packaging/${TAVLO_APP_ID}.metainfo.xml
    ${TAVLO_PACKAGING_DIR}/${TAVLO_APP_ID}.metainfo.xml @ONLY)

if(TARGET tavlo-name)
    install(TARGETS tavlo-name RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${TAVLO_PACKAGING_DIR}/tavlo-name.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
if(TARGET tavlo)
    install(TARGETS tavlo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # One folder below the library folder's own: a private plugin, which the
    # system's library search (ldconfig) has no business with.
    install(TARGETS tavlo-microphone LIBRARY DESTINATION ${TAVLO_PLUGIN_DIR}/plugins)
    install(FILES ${TAVLO_PACKAGING_DIR}/tavlo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES packaging/${TAVLO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${TAVLO_PACKAGING_DIR}/${TAVLO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES packaging/${TAVLO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES packaging/${TAVLO_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
install(FILES packaging/copyright ${TAVLO_PACKAGING_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavlo)
# The delivered data and help as the build puts them beside the programs:
# data/ itself, and the help's pictures in docs/.
install(FILES ${TAVLO_DATA_FILES} DESTINATION ${TAVLO_SHARED_DIR})
install(FILES ${TAVLO_HELP_PICTURES} DESTINATION ${TAVLO_SHARED_DIR}/docs)

set(CPACK_PACKAGE_NAME tavlo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chord namer for fretted string instruments")
# The lines of the long description as the control file holds them, each
# shorter than 80 characters; CPack puts the summary above them.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tavlo names the chord you finger on a fretted string instrument with 3 to 6\n"
    "strings in any tuning. It shows the chord as a chord chart, on the\n"
    "fingerboard, on a piano keyboard and on a staff, finds the grips of a chord\n"
    "and sounds them through a built-in General MIDI synthesizer.\n"
    ".\n"
    "tavlo-name names chords, lists grips and draws chord charts from the\n"
    "command line.")
# A placeholder until the project has a mail domain of its own (README).
set(CPACK_PACKAGE_CONTACT "${TAVLO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# dpkg-shlibdeps names the libraries the programs link (Qt 6 Widgets, RtMidi)
# with their least versions; named here is what they open at run time: the Qt
# platform plugins, FluidSynth and a General MIDI SoundFont, and for hearing
# a strum FFTW and libsndfile.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libfluidsynth3 (>= 2.2), libfftw3-single3, libsndfile1, "
    "timgm6mb-soundfont | fluid-soundfont-gm | musescore-general-soundfont-small")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
include(CPack)
