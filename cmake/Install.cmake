# What `cmake --install` lays out. The game finds its library and package relative to itself, so the
# installation can be moved.

install(TARGETS brinmoor RUNTIME DESTINATION bin)
install(TARGETS brinmoor_runtime LIBRARY DESTINATION lib)
install(DIRECTORY ${BRINMOOR_PACKAGE_DIR}/ DESTINATION share/brinmoor
        PATTERN "*.so" EXCLUDE PATTERN "*.part" EXCLUDE PATTERN ".*" EXCLUDE)
install(TARGETS game_module LIBRARY DESTINATION share/brinmoor)
install(FILES ${BRINMOOR_PACKAGE_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME brinmoor.png)

# The entry names the program by its full path, which is known only once the prefix is.
install(CODE "
  get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/brinmoor\" ABSOLUTE)
  configure_file(\"${PROJECT_SOURCE_DIR}/content/desktop/brinmoor.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/brinmoor.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/brinmoor.desktop DESTINATION share/applications)
