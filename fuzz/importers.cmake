# The importers' fuzz targets, one line each; included from fuzz/CMakeLists.txt, which
# builds them only on request, with clang and the fuzzing flags.
foreach(target fuzz_htmltotags fuzz_rtf fuzz_epub)
  add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp)
  target_link_libraries(${target} PRIVATE quillet_core)
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
endforeach()
