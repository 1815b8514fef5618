# Shared build helpers: every module, test, benchmark and fuzz target goes through these,
# so warnings, sanitizers and test registration are set in one place.

set(TREKWOOD_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." CACHE INTERNAL "")
get_filename_component(TREKWOOD_ROOT "${TREKWOOD_ROOT}" ABSOLUTE)

set(TREKWOOD_SANITIZE_FLAGS "")
if(TREKWOOD_SANITIZE)
	string(REPLACE ";" "," _san "${TREKWOOD_SANITIZE}")
	set(TREKWOOD_SANITIZE_FLAGS -fsanitize=${_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
	# gcc leaves float-to-int overflow out of "undefined" (clang includes it); damaged media reach such casts.
	if("undefined" IN_LIST TREKWOOD_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
		list(APPEND TREKWOOD_SANITIZE_FLAGS -fsanitize=float-cast-overflow)
	endif()
	add_compile_options(${TREKWOOD_SANITIZE_FLAGS})
	add_link_options(${TREKWOOD_SANITIZE_FLAGS})
endif()

# Warnings for our own code only; third-party headers come in as SYSTEM includes.
function(trekwood_target_defaults target)
	get_target_property(_type ${target} TYPE)
	if(_type STREQUAL "INTERFACE_LIBRARY")
		return()
	endif()
	target_compile_options(${target} PRIVATE -Wall -Wextra)
	# GCC 12, where it inlines libstdc++'s operator+(const char*, std::string&&) in an optimised build, warns of a
	# memcpy that may overlap by an impossible 2^63 bytes: a known false positive of that release's string code,
	# which hid real warnings among dozens of such "literal" + string lines. Unoptimised builds and every other
	# compiler keep the warning.
	if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
			AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
		target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
	endif()
	# RapidJSON's member iterators compare through member operators whose reversed forms C++20 also considers, so
	# clang calls FindMember(...) == MemberEnd() ambiguous though one candidate is best: the header's known fault,
	# not ours.
	if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
		target_compile_options(${target} PRIVATE -Wno-ambiguous-reversed-operator)
	endif()
	if(TREKWOOD_WERROR)
		target_compile_options(${target} PRIVATE -Werror)
	endif()
	target_compile_definitions(${target} PRIVATE TREKWOOD_SOURCE_DIR="${TREKWOOD_ROOT}")
endfunction()

# trekwood_module(NAME <target> [DIR <dir>] [DEPS <public deps>] [PRIVATE_DEPS <deps>] [SOURCES <extra>])
# A static library from <dir>/Private/**/*.cpp with <dir>/Public as its public include folder.
function(trekwood_module)
	cmake_parse_arguments(M "" "NAME;DIR" "DEPS;PRIVATE_DEPS;SOURCES" ${ARGN})
	if(NOT M_DIR)
		set(M_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
	endif()
	file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${M_DIR}/Private/*.cpp" "${M_DIR}/Private/*.c")
	file(GLOB_RECURSE _hdrs CONFIGURE_DEPENDS "${M_DIR}/Public/*.h" "${M_DIR}/Private/*.h")
	add_library(${M_NAME} STATIC ${_srcs} ${_hdrs} ${M_SOURCES})
	target_include_directories(${M_NAME} PUBLIC "${M_DIR}/Public" PRIVATE "${M_DIR}/Private")
	target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
	trekwood_target_defaults(${M_NAME})
endfunction()

# trekwood_test(NAME <exe> [DIR <dir>] [SOURCES ...] DEPS <libs> [LABELS <labels>])
# One GoogleTest executable; SOURCES default to <dir>/Tests/**/*.cpp. Each test case becomes a CTest test.
function(trekwood_test)
	if(NOT TREKWOOD_BUILD_TESTS)
		return()
	endif()
	cmake_parse_arguments(T "" "NAME;DIR" "SOURCES;DEPS;LABELS" ${ARGN})
	if(TREKWOOD_TEST_SET STREQUAL "tsan" AND NOT "tsan" IN_LIST T_LABELS)
		return()
	endif()
	if(TREKWOOD_TEST_SET STREQUAL "fuzz")
		return()
	endif()
	if(NOT T_DIR)
		set(T_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
	endif()
	if(NOT T_SOURCES)
		file(GLOB_RECURSE T_SOURCES CONFIGURE_DEPENDS "${T_DIR}/Tests/*.cpp")
	endif()
	if(NOT T_SOURCES)
		return()
	endif()
	add_executable(${T_NAME} ${T_SOURCES})
	target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
	target_include_directories(${T_NAME} PRIVATE "${T_DIR}/Tests")
	trekwood_target_defaults(${T_NAME})
	# Tests labelled "tsan" run twice: with the other tests, and alone in the ThreadSanitizer build.
	if(TREKWOOD_TEST_SET STREQUAL "tsan")
		set(T_LABELS tsan)
	else()
		set(T_LABELS unit)
	endif()
	gtest_discover_tests(${T_NAME}
		DISCOVERY_MODE PRE_TEST
		WORKING_DIRECTORY "${TREKWOOD_ROOT}"
		PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "TREKWOOD_ROOT=${TREKWOOD_ROOT}")
endfunction()

# trekwood_bench(NAME <exe> SOURCES ... DEPS ...)
function(trekwood_bench)
	if(NOT TREKWOOD_BUILD_BENCH)
		return()
	endif()
	cmake_parse_arguments(B "" "NAME" "SOURCES;DEPS" ${ARGN})
	find_package(benchmark REQUIRED)
	add_executable(${B_NAME} ${B_SOURCES})
	target_link_libraries(${B_NAME} PRIVATE ${B_DEPS} benchmark::benchmark)
	# BenchSupport.h: the shared clock, medians and the figure lines of the closing table.
	target_include_directories(${B_NAME} PRIVATE "${TREKWOOD_ROOT}/bench")
	trekwood_target_defaults(${B_NAME})
endfunction()

# trekwood_fuzzer(NAME <exe> SOURCES ... DEPS ... [CORPUS <dir>] [DICT <file>] [SECONDS <n>])
# A libFuzzer target, run by CTest (label "fuzz") for a bounded time over its seed corpus, with an optional
# dictionary of the tokens its input format is made of.
function(trekwood_fuzzer)
	if(NOT TREKWOOD_FUZZ)
		return()
	endif()
	cmake_parse_arguments(F "" "NAME;CORPUS;DICT;SECONDS" "SOURCES;DEPS" ${ARGN})
	if(NOT F_SECONDS)
		set(F_SECONDS 30)
	endif()
	add_executable(${F_NAME} ${F_SOURCES})
	target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
	target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
	target_link_libraries(${F_NAME} PRIVATE ${F_DEPS})
	trekwood_target_defaults(${F_NAME})
	set(_work "${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}-corpus")
	set(_dirs "${_work}")
	if(F_CORPUS)
		list(APPEND _dirs "${F_CORPUS}")
	endif()
	set(_dict "")
	if(F_DICT)
		set(_dict "-dict=${F_DICT}")
	endif()
	add_test(NAME ${F_NAME}
		COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
			$<TARGET_FILE:${F_NAME}> -max_total_time=${F_SECONDS} -timeout=10 -rss_limit_mb=2048 ${_dict} ${_dirs})
	set_tests_properties(${F_NAME} PROPERTIES LABELS fuzz TIMEOUT 600)
	file(MAKE_DIRECTORY "${_work}")
endfunction()
