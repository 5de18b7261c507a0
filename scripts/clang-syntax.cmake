# Writes a Ninja file that runs every compile command of a compile database again through clang++
# with -fsyntax-only (scripts/check-clang.sh runs it):
#   cmake -DDB=build/default/compile_commands.json -DOUT=build/clang-syntax -P scripts/clang-syntax.cmake
# Each command keeps its flags; only the compiler, the object file and the dependency file change,
# so Ninja checks again only what changed since the last pass. A command that differs only in its
# object file (one source linked into several programs) is checked once. A warning only clang
# raises is shown but does not fail the pass, as in the fuzz build.
cmake_minimum_required(VERSION 3.25)
if(NOT DB OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DDB=compile_commands.json -DOUT=folder -P clang-syntax.cmake")
endif()
if(NOT CLANGXX)
  set(CLANGXX clang++)
endif()

file(READ "${DB}" db)
# The compile commands change folder: the stamps and dependency files are named from the root.
get_filename_component(out_dir "${OUT}" ABSOLUTE)
string(REPLACE "$" "$$" out_dir "${out_dir}")
string(JSON count LENGTH "${db}")
string(CONCAT ninja "# Written by scripts/clang-syntax.cmake from ${DB}.\n"
                    "rule syntax\n"
                    "  command = cd \"$dir\" && $cmd -Wno-error -fsyntax-only -MMD -MF \"${out_dir}\"/$out.d -MT $out && touch \"${out_dir}\"/$out\n"
                    "  description = clang -fsyntax-only $in\n"
                    "  depfile = $out.d\n"
                    "  deps = gcc\n")
set(seen "")
set(stamps "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON entry GET "${db}" ${i})
    string(JSON dir GET "${entry}" directory)
    string(JSON src GET "${entry}" file)
    string(JSON cmd ERROR_VARIABLE no_command GET "${entry}" command)
    if(no_command)
      message(FATAL_ERROR "${DB}: entry ${i} has no \"command\" (a generator that writes \"arguments\" is not read)")
    endif()
    # The object file names the check's stamp, so that a failure names what it compiles.
    if(NOT cmd MATCHES " -o ([^ ]+)")
      message(FATAL_ERROR "${DB}: entry ${i} (${src}) names no object file")
    endif()
    set(object "${CMAKE_MATCH_1}")
    string(REGEX REPLACE " -o [^ ]+" "" cmd "${cmd}")
    string(REGEX REPLACE "^[^ ]+" "${CLANGXX}" cmd "${cmd}")
    string(MD5 key "${dir}\n${cmd}")
    list(FIND seen "${key}" found)
    if(NOT found EQUAL -1)
      continue()
    endif()
    list(APPEND seen "${key}")
    # Ninja reads `$` as its own; a path with a space or colon would need escaping in a build line.
    string(REPLACE "$" "$$" cmd "${cmd}")
    string(REPLACE "$" "$$" dir "${dir}")
    string(REGEX REPLACE "([ :$])" "$\\1" stamp "${object}.syntax")
    string(REGEX REPLACE "([ :$])" "$\\1" input "${src}")
    string(APPEND ninja "build ${stamp}: syntax ${input}\n  dir = ${dir}\n  cmd = ${cmd}\n")
    list(APPEND stamps "${stamp}")
  endforeach()
endif()
list(JOIN stamps " " all)
string(APPEND ninja "build all: phony ${all}\ndefault all\n")
file(MAKE_DIRECTORY "${OUT}")
file(WRITE "${OUT}/build.ninja" "${ninja}")
