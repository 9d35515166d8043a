# The browser build's OpenGL: emscripten's emulation of the fixed-function pipeline and
# GLU, linked into the page by its own linker (web/CMakeLists.txt turns it on).
set(OPENGL_FOUND TRUE)
set(OPENGL_GLU_FOUND TRUE)
set(OpenGL_OpenGL_FOUND TRUE)
if(NOT TARGET OpenGL::GL)
  add_library(OpenGL::GL INTERFACE IMPORTED GLOBAL)
  target_link_libraries(OpenGL::GL INTERFACE web_gl_shims)
  add_library(OpenGL::GLU INTERFACE IMPORTED GLOBAL)
  target_link_libraries(OpenGL::GLU INTERFACE OpenGL::GL)
endif()
