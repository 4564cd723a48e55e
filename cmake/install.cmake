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

if(TARGET tavlo-name)
    install(TARGETS tavlo-name RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES packaging/tavlo-name.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
if(TARGET tavlo)
    install(TARGETS tavlo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(TARGETS tavlo-microphone LIBRARY DESTINATION ${TAVLO_PLUGIN_DIR})
    install(FILES packaging/tavlo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES packaging/${TAVLO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES packaging/${TAVLO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES packaging/${TAVLO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES packaging/${TAVLO_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
# The delivered data and help as the build puts them beside the programs:
# data/ itself, and the help's pictures in docs/.
install(FILES ${TAVLO_DATA_FILES} DESTINATION ${TAVLO_SHARED_DIR})
install(FILES ${TAVLO_HELP_PICTURES} DESTINATION ${TAVLO_SHARED_DIR}/docs)

set(CPACK_PACKAGE_NAME tavlo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "names the chords fingered on fretted string instruments")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tavlo names the chord you finger on a fretted string instrument with 3 to 6 strings in any "
    "tuning, shows it as a chord chart, on the fingerboard, on a piano keyboard and on a staff, "
    "finds the grips of a chord and sounds them. tavlo-name does the naming from the command line.")
set(CPACK_PACKAGE_CONTACT "The Tavlo developers <tavlo@localhost>")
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
