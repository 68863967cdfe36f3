# What `cmake --install` puts where, and the Debian package made from it (`cpack -G DEB`).
# The game finds share/zefo beside its bin folder, so any prefix works; the shipped content is
# installed read-only and the user's own tasks go to their XDG data folder instead.
include(GNUInstallDirs)

set(ZEFO_APP_ID org.zefo.Zefo)
set(ZEFO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS zefo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zefo/resources)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zefo/data)

install(FILES ${ZEFO_PACKAGING_DIR}/${ZEFO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${ZEFO_PACKAGING_DIR}/${ZEFO_APP_ID}.metainfo.xml
               ${PROJECT_BINARY_DIR}/packaging/${ZEFO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${ZEFO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZEFO_PACKAGING_DIR}/icons/${ZEFO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ZEFO_PACKAGING_DIR}/icons/${ZEFO_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
configure_file(${ZEFO_PACKAGING_DIR}/zefo.6 ${PROJECT_BINARY_DIR}/packaging/zefo.6 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/zefo.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME zefo)
set(CPACK_PACKAGE_VENDOR "Zefo")
set(CPACK_PACKAGE_CONTACT "Zefo developers <dev@zefo.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Program a little robot that draws (for children 5-9)")
set(CPACK_PACKAGE_DESCRIPTION "A touch game for children from 5 to 9: the child programs a \
small robot that walks a grid and draws lines, stamps and filled shapes. Teachers build their own \
tasks in an editor.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zefo.org/)
# The shared libraries' packages come from dpkg-shlibdeps; the font is read by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
include(CPack)
