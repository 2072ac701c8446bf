# The Debian package (scripts/package.sh runs CPack's DEB generator): besides what
# src/executable.cmake installs, the manual page, the changelog and copyright, the AppStream
# metadata, the icon in every size and the example jobs.
set(ZAL_PACKAGE_FILES ${PROJECT_SOURCE_DIR}/resources/package)
set(ZAL_PACKAGE_ID org.zal.Zal)

# The manual page, written from the command line's table of commands.
set(ZAL_MANUAL_PAGE ${PROJECT_BINARY_DIR}/package/zal.1)
add_custom_command(
    OUTPUT ${ZAL_MANUAL_PAGE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/package
    COMMAND zal_manual_page > ${ZAL_MANUAL_PAGE}
    DEPENDS zal_manual_page
    VERBATIM)

# Debian wants the manual page and the changelog compressed, without a time stamp.
set(ZAL_COMPRESSED)
foreach(source ${ZAL_MANUAL_PAGE} ${ZAL_PACKAGE_FILES}/changelog)
    get_filename_component(name ${source} NAME)
    set(output ${PROJECT_BINARY_DIR}/package/${name}.gz)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/package
        COMMAND gzip -9 -n -c ${source} > ${output}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND ZAL_COMPRESSED ${output})
endforeach()
add_custom_target(zal_package_files ALL DEPENDS ${ZAL_COMPRESSED})

install(FILES ${PROJECT_BINARY_DIR}/package/zal.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/package/changelog.gz ${ZAL_PACKAGE_FILES}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${ZAL_PACKAGE_FILES}/${ZAL_PACKAGE_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/128-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zal.png)
endforeach()
# The example jobs, as job files and as their readable sources.
install(DIRECTORY ${PROJECT_BINARY_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zal/examples
        FILES_MATCHING PATTERN "*.da" PATTERN "CMakeFiles" EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zal/examples
        FILES_MATCHING PATTERN "*.json")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zal)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Halcyn Tool Inc.")
set(CPACK_PACKAGE_CONTACT "ZAL maintainers <zal@zal.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drilling jar placement wizard")
# One string: CMake joins several quoted strings with ";", which would start the description's
# continuation lines.
set(CPACK_PACKAGE_DESCRIPTION "ZAL tells a drilling engineer where in a drill string a drilling jar is
to be placed. From the drill string, the drilling properties, the jar
family and the hole condition it finds the neutral point and the
placement range, the weights above and below the jar and its lock loads,
and prints them as reports. The same analysis runs from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zal.example.org/)
# The libraries from dpkg-shlibdeps; the reports' font (Arial's metrics) and Qt's window system
# plugins are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
