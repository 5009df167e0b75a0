# Install rules and packages. The game lays itself out as Debian's games do: the program in bin/,
# its data in share/<game folder>/, a desktop entry and its icon; the game finds its data from the
# program's own place (../share/<game folder>), so any prefix works.
include(GNUInstallDirs)

# The same name as the saves folder (plat::DataFolder::kGameFolder).
set(GAME_FOLDER sheriff-hidden-objects)
set(GAME_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/${GAME_FOLDER})

# scripts/package builds the game before packing; packing never rebuilds the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(PROGRAMS $<TARGET_FILE:game_app> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${GAME_FOLDER})
# --strip (and so the packages, CPACK_STRIP_FILES) strips only installed targets, not a program
# installed as a file: stripped here, or the packages carry its debugging sections.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${GAME_FOLDER}\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${GAME_DATA_DESTINATION} PATTERN README.md EXCLUDE)

# Every layout file beside its code (locations, play-room games, test rooms) goes to layouts/ in the
# same folders; a new location's layout is found by the glob, with no rule to edit.
file(GLOB_RECURSE GAME_LAYOUT_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src
     ${CMAKE_SOURCE_DIR}/src/*.json)
foreach(layout IN LISTS GAME_LAYOUT_FILES)
  get_filename_component(folder ${layout} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/src/${layout} DESTINATION ${GAME_DATA_DESTINATION}/layouts/${folder})
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${GAME_FOLDER}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${GAME_FOLDER}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${GAME_FOLDER}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${GAME_FOLDER}.png)
endforeach()

# A .tar.gz to unpack anywhere and a .deb for Debian 12 (scripts/package).
set(CPACK_GENERATOR "TGZ;DEB")
set(CPACK_PACKAGE_NAME ${GAME_FOLDER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${GAME_FOLDER}-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sheriff's hidden-object adventure game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Follow the sheriff through a story of illustrated locations: find the listed objects, use "
       "items by touch gestures (the mouse is the finger), solve small puzzles and play the arcade "
       "games of the play room.")
set(CPACK_PACKAGE_CONTACT "Sheriff hidden-object game team <team@sheriff-hidden-objects.invalid>")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the package of every library the program links; the fonts and the link
# opener are read or run, not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji, xdg-utils")

include(CPack)
