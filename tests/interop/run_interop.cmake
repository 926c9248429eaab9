# Runs the save-format exchange with the reference serializer. Arguments: MCS, MONO, SAVE_TOOL, RECORDS,
# PEER, WORK.
if(NOT MCS OR NOT MONO)
  message(FATAL_ERROR "mono (mcs, mono) is not installed: run scripts/install-deps.sh")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(PEER_EXE "${WORK}/EmberHollow.exe")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}${err}")
  endif()
endfunction()

# A tool run with a redirect: run_io(what INPUT in OUTPUT out COMMAND ...)
function(run_io what)
  cmake_parse_arguments(IO "" "INPUT;OUTPUT" "COMMAND" ${ARGN})
  set(redirect)
  if(IO_INPUT)
    list(APPEND redirect INPUT_FILE "${IO_INPUT}")
  endif()
  if(IO_OUTPUT)
    list(APPEND redirect OUTPUT_FILE "${IO_OUTPUT}")
  endif()
  execute_process(COMMAND ${IO_COMMAND} ${redirect} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${err}")
  endif()
endfunction()

run("compiling the reference peer" "${MCS}" -nologo "-out:${PEER_EXE}" "${PEER}")

file(GLOB records "${RECORDS}/*.json")
if(NOT records)
  message(FATAL_ERROR "no records in ${RECORDS}")
endif()
foreach(record IN LISTS records)
  get_filename_component(name "${record}" NAME_WE)
  set(peer_dat "${WORK}/${name}.peer.dat")
  set(our_dat "${WORK}/${name}.ours.dat")
  set(shared_dat "${WORK}/${name}.shared.dat")

  # The reference writes; we read what it reads.
  run("${name}: reference make" "${MONO}" "${PEER_EXE}" make "${peer_dat}" "${record}")
  run_io("${name}: dump of the reference file" OUTPUT "${WORK}/${name}.peer.json" COMMAND "${SAVE_TOOL}" dump "${peer_dat}")
  run("${name}: reference check of our reading" "${MONO}" "${PEER_EXE}" check "${peer_dat}" "${WORK}/${name}.peer.json")

  # We write; the reference reads the same values, and the bytes are the reference writer's.
  run_io("${name}: our make" INPUT "${record}" COMMAND "${SAVE_TOOL}" make "${our_dat}")
  run("${name}: reference check of our file" "${MONO}" "${PEER_EXE}" check "${our_dat}" "${record}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${peer_dat}" "${our_dat}" RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "${name}: our bytes differ from the reference writer's (${peer_dat} vs ${our_dat})")
  endif()

  # Shared strings and arrays come as member references; we resolve them.
  run("${name}: reference make with sharing" "${MONO}" "${PEER_EXE}" make "${shared_dat}" "${record}" --share)
  run_io("${name}: dump of the shared file" OUTPUT "${WORK}/${name}.shared.json" COMMAND "${SAVE_TOOL}" dump "${shared_dat}")
  run("${name}: reference check of our shared reading" "${MONO}" "${PEER_EXE}" check "${shared_dat}" "${WORK}/${name}.shared.json")
  message(STATUS "${name}: ok")
endforeach()
