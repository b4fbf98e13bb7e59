# What `cmake --install` puts where, and the Debian package CPack makes of it. The programs find
# their files relative to themselves (bin/../share/gasroom), so any prefix works.

if(TARGET gasroom)
    install(TARGETS gasroom RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET gasroom-driver)
    install(TARGETS gasroom-driver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gasroom)
# The sheet a teacher fills in with questions of their own (gasroom --questions).
install(FILES assets/questions/template.csv DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(GASROOM_LINUX_DIR ${PROJECT_SOURCE_DIR}/proj.linux)
install(FILES ${GASROOM_LINUX_DIR}/gasroom.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GASROOM_LINUX_DIR}/gasroom.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${GASROOM_LINUX_DIR}/gasroom.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
file(GLOB GASROOM_ICONS ${GASROOM_LINUX_DIR}/icons/gasroom-*.png)
foreach(icon ${GASROOM_ICONS})
    string(REGEX REPLACE ".*gasroom-([0-9]+)\\.png$" "\\1" size ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME gasroom.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gasroom)
set(CPACK_PACKAGE_VENDOR "gasroom developers")
set(CPACK_PACKAGE_CONTACT "gasroom developers <gasroom@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "room escape quiz against a poison-gas countdown")
set(CPACK_PACKAGE_DESCRIPTION
    "You wake in a sealed room; a masked man on a television starts a 60-second poison-gas \
countdown. Answer his questions to earn time, rest in the bed to spend it, search the room for \
a note and a key, and find the way out before the gas comes. Mouse only, every text in \
Simplified Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from the programs' own links; the fonts the game's family names map to
# (resources/fonts.conf) are named here, since nothing links to them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-arphic-gkai00mp, fonts-wqy-microhei, fonts-wqy-zenhei, fonts-smiley-sans, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-lxgw-wenkai")
include(CPack)
