# The Qt layers: the platform layer (settings store, single copy, prompts, help, sound and the
# program's resources) and the wizard. Without Qt 6 the program is the command line alone.
find_package(Qt6 COMPONENTS Widgets Gui PrintSupport Multimedia)
if(NOT Qt6_FOUND)
    message(STATUS "Qt 6 not found: building the command line without the wizard")
    return()
endif()

file(GLOB ZAL_PLATFORM_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/platform/*.cpp ${PROJECT_SOURCE_DIR}/src/platform/*.h)
add_library(zal_platform STATIC ${ZAL_PLATFORM_SOURCES} ${PROJECT_SOURCE_DIR}/resources/zal.qrc)
set_target_properties(zal_platform PROPERTIES AUTOMOC ON AUTORCC ON)
target_include_directories(zal_platform PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zal_platform PUBLIC zal_core Qt6::Widgets Qt6::Gui Qt6::PrintSupport
    Qt6::Multimedia)

file(GLOB ZAL_UI_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/ui/*.cpp ${PROJECT_SOURCE_DIR}/src/ui/*.h)
add_library(zal_ui STATIC ${ZAL_UI_SOURCES})
set_target_properties(zal_ui PROPERTIES AUTOMOC ON)
# The diagram beside the wizard and the results page's printing come from the output layer.
target_link_libraries(zal_ui PUBLIC zal_platform zal_output zal_core)
target_compile_definitions(zal_ui PUBLIC ZAL_WITH_OUTPUT=1)
