# The browser build has no X: the viewer's one use of it, waiting between frames, is
# the page's (web/frame_pacing_page.cpp), so the target stays empty.
set(X11_FOUND TRUE)
if(NOT TARGET X11::X11)
  add_library(X11::X11 INTERFACE IMPORTED GLOBAL)
endif()
