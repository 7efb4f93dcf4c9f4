# The programs look for their content at ../share/zuraz, so the installed tree can be moved as a whole.
install(TARGETS zuraz zuraz-server DESTINATION bin)
install(DIRECTORY Resources ${ZURAZ_BAKED_DIR} DESTINATION share/zuraz)
install(FILES packaging/zuraz.desktop DESTINATION share/applications)
install(FILES "Resources/App/Game Icon.svg" DESTINATION share/icons/hicolor/scalable/apps RENAME zuraz.svg)
