# The Windows package (cpack): the game's one executable with its icon, as a
# zip and as an NSIS installer whose Start-menu shortcut starts the game in
# the player's own folder, %APPDATA%\TAVLO, which the installer makes.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(TAVLO_CONVERT convert REQUIRED)  # ImageMagick: the PNG sizes into one .ico

set(TAVLO_BUREAU ${PROJECT_SOURCE_DIR}/data/bureau)
set(TAVLO_ICO ${CMAKE_BINARY_DIR}/icones/tavlo.ico)
set(pngs)
foreach(taille 16 24 32 48 64 256)
  set(png ${CMAKE_BINARY_DIR}/icones/${taille}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icones
    COMMAND ${RSVG_CONVERT} -w ${taille} -h ${taille} -o ${png} ${TAVLO_BUREAU}/org.example.tavlo.svg
    DEPENDS ${TAVLO_BUREAU}/org.example.tavlo.svg
    VERBATIM)
  list(APPEND pngs ${png})
endforeach()
add_custom_command(OUTPUT ${TAVLO_ICO}
  COMMAND ${TAVLO_CONVERT} ${pngs} ${TAVLO_ICO}
  DEPENDS ${pngs}
  COMMENT "Windows icon"
  VERBATIM)

# The icon inside the executable, named TAVLO for the window class, and its
# manifest (resource 1 of type 24, RT_MANIFEST): DPI aware.
set(TAVLO_RC ${CMAKE_BINARY_DIR}/icones/tavlo.rc)
set(TAVLO_MANIFESTE ${PROJECT_SOURCE_DIR}/src/main/win32.manifest)
file(WRITE ${TAVLO_RC} "TAVLO ICON \"${TAVLO_ICO}\"\n1 24 \"${TAVLO_MANIFESTE}\"\n")
add_custom_target(tavlo_icone DEPENDS ${TAVLO_ICO})
set_source_files_properties(${TAVLO_RC} PROPERTIES OBJECT_DEPENDS "${TAVLO_ICO};${TAVLO_MANIFESTE}")
target_sources(tavlo_jeu PRIVATE ${TAVLO_RC})
add_dependencies(tavlo_jeu tavlo_icone)

install(TARGETS tavlo_jeu RUNTIME DESTINATION .)
install(FILES ${TAVLO_ICO} DESTINATION .)

set(CPACK_GENERATOR "ZIP;NSIS")
set(CPACK_PACKAGE_NAME TAVLO)
set(CPACK_PACKAGE_VENDOR "The TAVLO developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Number puzzle on a lattice of triangles")
set(CPACK_PACKAGE_INSTALL_DIRECTORY TAVLO)
set(CPACK_PACKAGE_FILE_NAME TAVLO-${PROJECT_VERSION}-win64)
set(CPACK_NSIS_DISPLAY_NAME TAVLO)
set(CPACK_NSIS_PACKAGE_NAME TAVLO)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${TAVLO_ICO})
set(CPACK_NSIS_MUI_UNIICON ${TAVLO_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME tavlo.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer for a 64-bit game: it runs where the game runs (and
# under a 64-bit-only Wine), and $PROGRAMFILES64 is the real Program Files.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# The player's folder, made for the user who installs, and the shortcut that
# starts the game there (a shortcut's working folder is the output path when
# it is made); the shortcut goes where the installer puts its others, for
# all users when run as an administrator.
# (Backslashes and quotes escaped: CPack reads these once more.)
set(CPACK_NSIS_CREATE_ICONS_EXTRA [[
  SetShellVarContext current
  StrCpy $0 \"$APPDATA\\TAVLO\"
  CreateDirectory \"$0\"
  SetOutPath \"$0\"
  StrCmp $SV_ALLUSERS \"AllUsers\" 0 +2
    SetShellVarContext all
  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\TAVLO.lnk\" \"$INSTDIR\\TAVLO-demo117.exe\" \"\" \"$INSTDIR\\tavlo.ico\"
  SetOutPath \"$INSTDIR\"
]])
set(CPACK_NSIS_DELETE_ICONS_EXTRA [[
  Delete \"$SMPROGRAMS\\$MUI_TEMP\\TAVLO.lnk\"
]])
include(CPack)
