add_executable(zal src/main.cpp)
target_link_libraries(zal PRIVATE zal_cli)
# The core-only program is the command line alone: no wizard and no printers.
if(NOT ZAL_CORE_ONLY)
    target_link_libraries(zal PRIVATE zal_ui)
    target_compile_definitions(zal PRIVATE ZAL_WITH_WIZARD=1)
endif()

# The manual page is written from the command line's table of commands (cmake/Packaging.cmake).
if(NOT CMAKE_CROSSCOMPILING)
    add_executable(zal_manual_page src/cli/tool/ManualPageMain.cpp)
    target_link_libraries(zal_manual_page PRIVATE zal_cli)
endif()

# The shipped jar catalogue is generated from its readable source by the program itself.
set(ZAL_CATALOGUE_SOURCE ${PROJECT_SOURCE_DIR}/catalogue/jars.csv)
set(ZAL_CATALOGUE_FILE ${PROJECT_SOURCE_DIR}/install/Data/TK.zjar)
add_custom_command(
    OUTPUT ${ZAL_CATALOGUE_FILE}
    COMMAND zal catalogue build ${ZAL_CATALOGUE_SOURCE} -o ${ZAL_CATALOGUE_FILE}
    DEPENDS zal ${ZAL_CATALOGUE_SOURCE}
    COMMENT "Building the jar catalogue TK.zjar")
add_custom_target(zal_catalogue ALL DEPENDS ${ZAL_CATALOGUE_FILE})

# `cmake --install`: the program, the installation folder (tables, jar catalogue, help), a
# desktop entry and the icon. Without a "Program" setting the installed program finds share/zal
# beside its bin folder.
include(GNUInstallDirs)
install(TARGETS zal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/install/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zal)
install(FILES ${PROJECT_SOURCE_DIR}/resources/zal.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME org.zal.Zal.desktop)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/128-128.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME zal.png)
