# The test monkey_starts_listed: the starts the monkey's usage names are
# the ones of the list the test command and the soak play, each once.
#   cmake -DMONKEY=PATH -DLIST=tests/monkey/starts.txt -P StartsListed.cmake
execute_process(COMMAND "${MONKEY}" --start "?" ERROR_VARIABLE usage OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT usage MATCHES "\n  NAME: ([^\n]*)")
  message(FATAL_ERROR "the monkey's usage (status ${status}) names no starts:\n${usage}")
endif()
separate_arguments(named UNIX_COMMAND "${CMAKE_MATCH_1}")
file(STRINGS "${LIST}" listed REGEX "^[^#]")
if(NOT named STREQUAL listed)
  message(FATAL_ERROR "the monkey names the starts\n  ${named}\nand ${LIST} lists\n  ${listed}")
endif()
