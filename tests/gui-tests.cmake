# Tests of the Qt layers: the real widgets on the offscreen platform, driven as a user would,
# and the printers.
find_package(Qt6 COMPONENTS Test REQUIRED)

file(GLOB_RECURSE ZAL_GUI_TEST_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
add_executable(zal_gui_tests ${ZAL_GUI_TEST_SOURCES})
set_target_properties(zal_gui_tests PROPERTIES AUTOMOC ON)
target_include_directories(zal_gui_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zal_gui_tests PRIVATE zal_ui zal_cli zal_platform zal_drawing zal_core
    Qt6::Test GTest::gtest)
target_compile_definitions(zal_gui_tests PRIVATE
    ZAL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZAL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    ZAL_EXECUTABLE="$<TARGET_FILE:zal>"
    ZAL_EXAMPLES_DIR="${PROJECT_BINARY_DIR}/examples")
add_dependencies(zal_gui_tests zal zal_catalogue zal_examples)

# The offscreen platform needs a private runtime folder of mode 0700.
set(ZAL_GUI_TEST_RUNTIME_DIR ${CMAKE_CURRENT_BINARY_DIR}/gui-runtime)
file(MAKE_DIRECTORY ${ZAL_GUI_TEST_RUNTIME_DIR})
file(CHMOD ${ZAL_GUI_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
gtest_discover_tests(zal_gui_tests
    DISCOVERY_TIMEOUT 30
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${ZAL_GUI_TEST_RUNTIME_DIR}")

# Renders of the printed output and the diagram of a job, for a person to look at (docs/).
add_executable(zal_output_render ${CMAKE_CURRENT_SOURCE_DIR}/render/RenderOutput.cpp)
target_link_libraries(zal_output_render PRIVATE zal_cli zal_ui zal_platform zal_core)

# Run with the caller's home read-only, the Qt tests leave it as it was.
add_test(NAME gui_tests_leave_the_home_alone
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts/gui-tests-leave-home-alone.sh
            $<TARGET_FILE:zal_gui_tests> ${ZAL_GUI_TEST_RUNTIME_DIR})
