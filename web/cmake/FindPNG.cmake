# The browser build has no libpng: the page saves pictures itself (web/CMakeLists.txt
# leaves out the viewer's PNG writer), so the target stays empty.
set(PNG_FOUND TRUE)
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED GLOBAL)
endif()
