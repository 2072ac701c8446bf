add_executable(zal src/main.cpp)
target_link_libraries(zal PRIVATE zal_cli)
if(TARGET zal_ui)
    target_link_libraries(zal PRIVATE zal_ui)
    target_compile_definitions(zal PRIVATE ZAL_WITH_WIZARD=1)
endif()

# The shipped jar catalogue is generated from its readable source by the program itself.
set(ZAL_CATALOGUE_SOURCE ${PROJECT_SOURCE_DIR}/catalogue/jars.csv)
set(ZAL_CATALOGUE_FILE ${PROJECT_SOURCE_DIR}/install/Data/TK.zjar)
if(EXISTS ${ZAL_CATALOGUE_SOURCE})
    add_custom_command(
        OUTPUT ${ZAL_CATALOGUE_FILE}
        COMMAND zal catalogue build ${ZAL_CATALOGUE_SOURCE} -o ${ZAL_CATALOGUE_FILE}
        DEPENDS zal ${ZAL_CATALOGUE_SOURCE}
        COMMENT "Building the jar catalogue TK.zjar")
    add_custom_target(zal_catalogue ALL DEPENDS ${ZAL_CATALOGUE_FILE})
else()
    add_custom_target(zal_catalogue)
endif()
