# The kinds of target that the tree is made of.

# rivo_add_layer(NAME [LINK library...])
# A static library of every source in the current folder and below it.
function(rivo_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINK})
endfunction()

# rivo_add_program(NAME source... [LINK library...])
# A delivered program, NAME.EXE, without a console.
function(rivo_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    add_executable(${name} WIN32 ${arg_UNPARSED_ARGUMENTS})
    set_target_properties(${name} PROPERTIES SUFFIX .EXE)
    target_link_libraries(${name} PRIVATE ${arg_LINK} classlib)
    # The start-up code asks for WinMain only after the linker has passed the class library.
    target_link_options(${name} PRIVATE LINKER:--undefined=_WinMain@16)
    install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()

# rivo_add_dll(NAME FILE_NAME source... [LINK library...])
# A DLL whose exports are exactly those of the .def file among its sources.
function(rivo_add_dll name file_name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINK")
    add_library(${name} SHARED ${arg_UNPARSED_ARGUMENTS})
    cmake_path(GET file_name STEM stem)
    cmake_path(GET file_name EXTENSION extension)
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${stem} SUFFIX ${extension})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
endfunction()

# rivo_share_runtime(TARGET...)
# Modules that catch each other's exceptions must use one unwinder: the compiler's run-time DLLs.
function(rivo_share_runtime)
    set_target_properties(${ARGN} PROPERTIES RIVO_SHARED_RUNTIME ON)
endfunction()

# Those DLLs go beside the programs, without the debugging data that is nine tenths of them.
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
foreach(dll libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(copy ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${dll})
    if(${path} IS_NEWER_THAN ${copy})
        execute_process(COMMAND ${CMAKE_STRIP} -o ${copy} ${path} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    install(FILES ${copy} DESTINATION .)
endforeach()

# What is built keeps its symbols; what is installed does not.
install(CODE "set(CMAKE_INSTALL_DO_STRIP ON)")

# rivo_add_tests(NAME [SOURCES source...] [LINK library...] [NEEDS target...] [LOCK resource])
# A test program, by default of every *_test.cpp in the current folder. It is one CTest test and runs in the
# folder of the binaries. NEEDS names the programs and DLLs that its tests start or load.
# Programs that change what the whole Wine prefix shares take turns by naming the same LOCK.
function(rivo_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LOCK" "SOURCES;LINK;NEEDS")
    if(NOT arg_SOURCES)
        file(GLOB arg_SOURCES CONFIGURE_DEPENDS *_test.cpp)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE test_main ${arg_LINK} test_support)
    target_compile_options(${name} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-O0>)
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    set_tests_properties(${name} PROPERTIES TIMEOUT 400 RESOURCE_LOCK "${arg_LOCK}")
endfunction()
