#Drawing and printed output : the canvas on QPainter, the assembly diagram, the printed
#analysis report with its string drawing, the activity report and `zal report`.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets PrintSupport Charts)

file(GLOB ZAL_OUTPUT_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/output/*.cpp ${PROJECT_SOURCE_DIR}/src/output/*.h)
add_library(zal_output STATIC ${ZAL_OUTPUT_SOURCES})
set_target_properties(zal_output PROPERTIES AUTOMOC ON)
target_include_directories(zal_output PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(zal_output PUBLIC zal_core zal_cli Qt6::Gui Qt6::Widgets Qt6::PrintSupport
    Qt6::Charts)
