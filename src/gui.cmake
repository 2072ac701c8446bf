# The Qt layers: the platform layer (settings store, single copy, prompts, help, sound, the
# painter canvas, the printers and the command line's printed output, the program's
# resources) and the wizard.
find_package(Qt6 REQUIRED COMPONENTS Widgets Gui PrintSupport Multimedia Charts)

file(GLOB ZAL_PLATFORM_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/platform/*.cpp ${PROJECT_SOURCE_DIR}/src/platform/*.h)
add_library(zal_platform STATIC ${ZAL_PLATFORM_SOURCES} ${PROJECT_SOURCE_DIR}/resources/zal.qrc)
set_target_properties(zal_platform PROPERTIES AUTOMOC ON AUTORCC ON)
target_include_directories(zal_platform PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zal_platform PUBLIC zal_study zal_drawing zal_core Qt6::Widgets Qt6::Gui
    Qt6::PrintSupport Qt6::Multimedia Qt6::Charts)

file(GLOB ZAL_UI_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/ui/*.cpp ${PROJECT_SOURCE_DIR}/src/ui/*.h)
add_library(zal_ui STATIC ${ZAL_UI_SOURCES})
set_target_properties(zal_ui PROPERTIES AUTOMOC ON)
target_link_libraries(zal_ui PUBLIC zal_platform zal_drawing zal_app_io zal_core zal_wellpath_io
                      Qt6::Charts)
