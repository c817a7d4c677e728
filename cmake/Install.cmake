# `cmake --install` lays down the game with everything it reads, so that it runs from anywhere:
#   bin/moorfall, bin/moorfall-drive                the game, and the tool that plays it with no window
#   share/moorfall/assets/                          what the game finds there when no `assets` lies beside it
#   share/applications/moorfall.desktop             the launcher entry
#   share/icons/hicolor/{256x256,scalable}/apps/    its icon
include(GNUInstallDirs)

install(TARGETS moorfall moorfall-drive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${MOORFALL_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/moorfall/assets)
install(FILES ${MOORFALL_ASSETS}/icons/app-icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME moorfall.png)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/app-icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME moorfall.svg)

# The launcher names the game by its full path, since the prefix need not be on anyone's PATH; the prefix is only known
# at install time (`--prefix`).
install(CODE "
    set(MOORFALL_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/moorfall\")
    configure_file(\"${PROJECT_SOURCE_DIR}/assets/desktop/moorfall.desktop.in\"
                   \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/moorfall.desktop\" @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/moorfall.desktop\")
")
