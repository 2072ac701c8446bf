# Tests of the drawing and printed output, run on the offscreen platform.
if(NOT TARGET zal_output)
    return()
endif()

file(GLOB ZAL_OUTPUT_TEST_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/output/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/output/*.h)
add_executable(zal_output_tests ${ZAL_OUTPUT_TEST_SOURCES})
target_include_directories(zal_output_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(zal_output_tests PRIVATE zal_output zal_cli zal_core GTest::gtest)
target_compile_definitions(zal_output_tests PRIVATE
    ZAL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZAL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")

# The offscreen platform needs a private runtime folder of mode 0700.
set(ZAL_OUTPUT_TEST_RUNTIME_DIR ${CMAKE_CURRENT_BINARY_DIR}/output-runtime)
file(MAKE_DIRECTORY ${ZAL_OUTPUT_TEST_RUNTIME_DIR})
file(CHMOD ${ZAL_OUTPUT_TEST_RUNTIME_DIR}
    DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
gtest_discover_tests(zal_output_tests
    DISCOVERY_TIMEOUT 30
    PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${ZAL_OUTPUT_TEST_RUNTIME_DIR}")

# Renders of the printed output and the diagram of a job, for a person to look at (docs/).
add_executable(zal_output_render ${CMAKE_CURRENT_SOURCE_DIR}/output/render/RenderOutput.cpp)
target_link_libraries(zal_output_render PRIVATE zal_output zal_cli zal_core)
