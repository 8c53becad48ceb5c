# Compiler and linker settings that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_RC_FLAGS "-c 65001")
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_definitions(_WIN32_WINNT=0x0601)

set(cxx_options
    -Wall -Wextra -Werror
    # x87 arithmetic keeps excess precision, and callers on Windows align the stack to 4 bytes only.
    -msse2 -mfpmath=sse -mstackrealign
    # Stored records are overlaid on byte buffers and on each other throughout.
    -fno-strict-aliasing
    # Sources are UTF-8; narrow text reaches the system as code page 932. (TRANSLIT: <chrono> holds a
    # micro sign, which that code page lacks.)
    -fexec-charset=CP932//TRANSLIT)
if(RIVO_CHECKED)
    list(APPEND cxx_options -O1 -g1 -fsanitize=undefined -fsanitize-undefined-trap-on-error)
    add_compile_definitions(RIVO_CHECKED _GLIBCXX_ASSERTIONS)
else()
    list(APPEND cxx_options -O2)
    add_compile_definitions(NDEBUG)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${cxx_options}>")

# Programs and DLLs carry the compiler's run time with them, unless rivo_share_runtime() says otherwise.
add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:RIVO_SHARED_RUNTIME>>>:-static>")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
