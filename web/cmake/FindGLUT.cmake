# The browser build's GLUT: emscripten's, which has GL/glut.h only; web/glut/include maps
# the viewer's GL/freeglut.h onto it.
set(GLUT_FOUND TRUE)
if(NOT TARGET GLUT::GLUT)
  add_library(GLUT::GLUT INTERFACE IMPORTED GLOBAL)
  target_include_directories(GLUT::GLUT INTERFACE ${PROJECT_SOURCE_DIR}/web/glut/include)
endif()
