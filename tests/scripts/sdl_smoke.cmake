# The window backend for real, under a virtual X server: in sdl_smoke the
# window titled "Varnok" appears, a key sent to it reaches the game, and a
# stop request ends the program cleanly; in sdl_box_stop a stop request
# ends a start whose message box is up. Registered only where they can run.
if(VARNOK_WITH_SDL)
  find_program(VARNOK_XVFB Xvfb)
  find_program(VARNOK_XDOTOOL xdotool)
  find_program(VARNOK_XPROP xprop)
  if(VARNOK_XVFB AND VARNOK_XDOTOOL)
    add_test(NAME sdl_smoke
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/sdl_smoke.sh $<TARGET_FILE:varnok> ${VARNOK_BIN_DIR})
    add_test(NAME sdl_box_stop
             COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/sdl_box_stop.sh $<TARGET_FILE:varnok> ${VARNOK_BIN_DIR})
    set_tests_properties(sdl_smoke sdl_box_stop PROPERTIES
      TIMEOUT 120
      ENVIRONMENT "VARNOK_XVFB=${VARNOK_XVFB};VARNOK_XDOTOOL=${VARNOK_XDOTOOL};VARNOK_XPROP=$<$<BOOL:${VARNOK_XPROP}>:${VARNOK_XPROP}>;ASAN_OPTIONS=detect_leaks=0")
  else()
    message(STATUS "sdl_smoke and sdl_box_stop not registered: needs Xvfb and xdotool")
  endif()
endif()
