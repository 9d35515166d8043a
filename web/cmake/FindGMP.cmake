# The browser build's GMP: none; web/include/gmpxx.h stands in ExactSum for the one
# use the exact orientation test makes of it.
set(GMP_FOUND TRUE)
if(NOT TARGET GMP::gmpxx)
  add_library(GMP::gmpxx INTERFACE IMPORTED GLOBAL)
  target_include_directories(GMP::gmpxx INTERFACE ${PROJECT_SOURCE_DIR}/web/include)
endif()
