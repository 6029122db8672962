# Runs zarn-expand --no-rustfmt on FIXTURE (a .rs file under fixtures/, read
# by path or, with STDIN=ON, from standard input), with the options listed
# one per line in the .args file beside it if there is one, and compares its standard
# output with the .stdout file beside it. When a .stderr file is there too,
# standard error must match it (with `<stdin>` for the path when reading
# standard input) and the exit status must be 1; otherwise it must be 0 with
# nothing on standard error. With ZARN_BLESS set in the environment, the run
# by path rewrites the .stdout and .stderr files instead (and removes a
# .stderr that would be empty); the run from standard input then passes.
#
#   cmake -DTOOL=zarn-expand -DFIXTURE=fixtures/x.rs -DSTDIN=OFF -P run_fixture.cmake
cmake_minimum_required(VERSION 3.16)

get_filename_component(dir ${FIXTURE} DIRECTORY)
get_filename_component(stem ${FIXTURE} NAME_WE)
get_filename_component(dir_name ${dir} NAME)
# Diagnostics name the file as it was given: relative to the working directory.
set(shown "${dir_name}/${stem}.rs")

set(args "")
if(EXISTS ${dir}/${stem}.args)
  file(STRINGS ${dir}/${stem}.args args)
endif()

if(STDIN)
  execute_process(COMMAND ${TOOL} --no-rustfmt ${args} -
                  INPUT_FILE ${FIXTURE}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  set(shown "<stdin>")
else()
  execute_process(COMMAND ${TOOL} --no-rustfmt ${args} ${dir_name}/${stem}.rs
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
endif()

if(DEFINED ENV{ZARN_BLESS} AND NOT "$ENV{ZARN_BLESS}" STREQUAL "")
  if(NOT STDIN)
    file(WRITE ${dir}/${stem}.stdout "${out}")
    if(err STREQUAL "")
      file(REMOVE ${dir}/${stem}.stderr)
    else()
      file(WRITE ${dir}/${stem}.stderr "${err}")
    endif()
  endif()
  return()
endif()

if(NOT EXISTS ${dir}/${stem}.stdout)
  message(FATAL_ERROR "${stem}.rs has no golden ${stem}.stdout: run with ZARN_BLESS=1 to write it")
endif()
file(READ ${dir}/${stem}.stdout want_out)
set(want_err "")
set(want_status 0)
if(EXISTS ${dir}/${stem}.stderr)
  file(READ ${dir}/${stem}.stderr want_err)
  string(REPLACE "${dir_name}/${stem}.rs" "${shown}" want_err "${want_err}")
  set(want_status 1)
endif()

set(failed FALSE)
if(NOT out STREQUAL want_out)
  file(WRITE ${OUT_DIR}/${stem}.actual.stdout "${out}")
  message(SEND_ERROR "stdout differs from ${stem}.stdout; got "
                     "${OUT_DIR}/${stem}.actual.stdout:\n${out}")
  set(failed TRUE)
endif()
if(NOT err STREQUAL want_err)
  message(SEND_ERROR "stderr differs; want:\n${want_err}\ngot:\n${err}")
  set(failed TRUE)
endif()
if(NOT status EQUAL want_status)
  message(SEND_ERROR "exit status ${status}, want ${want_status}")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "zarn-expand on ${stem}.rs does not match its golden files")
endif()
