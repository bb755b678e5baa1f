# check_translations fails on a catalogue that lacks a text, leaves a plural form empty or drops
# a placeholder, and names each such text; a placeholder moved within the sentence is fine.
# Run with -DCHECK=<check_translations.cmake> -DFIXTURE=<dir> -DLUPDATE=<lupdate> -DWORK=<dir>.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -DLUPDATE=${LUPDATE} -DWORK=${WORK} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a faulty catalogue:\n${out}")
endif()
foreach(expected "orrinet_fr.ts: not translated: Added later" "orrinet_fr.ts: not translated: %n windows"
                 "orrinet_fr.ts: the translation of \"Open %1\" has the placeholders \"\", not \"%1\"")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report \"${expected}\":\n${out}")
  endif()
endforeach()
string(FIND "${out}" "%1 of %2\" has" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the check faulted a translation that reorders its placeholders:\n${out}")
endif()
