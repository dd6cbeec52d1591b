# Installing TAVLO as a desktop program, and its Debian package (cpack): the
# executable and its launcher `tavlo`, which starts it in the player's data
# folder; the desktop entry; the AppStream metadata; the icon, as SVG and as
# PNG sizes drawn from it at build time.
include(GNUInstallDirs)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(TAVLO_ID org.example.tavlo)
set(TAVLO_BUREAU ${PROJECT_SOURCE_DIR}/data/bureau)

install(TARGETS tavlo_jeu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${TAVLO_BUREAU}/tavlo DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TAVLO_BUREAU}/${TAVLO_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAVLO_BUREAU}/${TAVLO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TAVLO_BUREAU}/${TAVLO_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(TAVLO_TAILLES_ICONE 16 24 32 48 64 128 256)
set(icones)
foreach(taille IN LISTS TAVLO_TAILLES_ICONE)
  set(png ${CMAKE_BINARY_DIR}/icones/${taille}x${taille}/${TAVLO_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icones/${taille}x${taille}
    COMMAND ${RSVG_CONVERT} -w ${taille} -h ${taille} -o ${png} ${TAVLO_BUREAU}/${TAVLO_ID}.svg
    DEPENDS ${TAVLO_BUREAU}/${TAVLO_ID}.svg
    COMMENT "Icon ${taille}x${taille}"
    VERBATIM)
  list(APPEND icones ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps)
endforeach()
add_custom_target(tavlo_icones ALL DEPENDS ${icones})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavlo)
set(CPACK_PACKAGE_VENDOR "The TAVLO developers")
set(CPACK_PACKAGE_CONTACT "The TAVLO developers <tavlo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Number puzzle on a lattice of triangles")
set(CPACK_PACKAGE_DESCRIPTION
    "Every cell is a triangle and takes a value from 1 to 6; cells whose triangles share a corner differ.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tavlo.example.org)
# The libraries from the executable itself; the fonts it draws with by name,
# and the sound server's client library, which it opens at the first beep.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libpulse0")
include(CPack)
